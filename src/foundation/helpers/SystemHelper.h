#pragma once

#include <string>
#include <vector>

#include "platform/Clock.h"

namespace foundation {

/// Small services that several layers share.
class SystemHelper {
public:
    static void DeleteFile(const std::string& filename);

    /// The form in which times are stored and sent. No zone is converted: pass UTC.
    static std::string DateTimeToString(platform::DateTime dateTime);
    /// Minutes, not capped at 59, and seconds.
    static std::string FormatTimeElapsed_mmss(float t);

    /// Shortens a series for a graph to at most `newSize` values by averaging blocks. The first and last
    /// values stay as they are, and so does the one at `significantIndex`, which stands for its block.
    static std::vector<float> ResampleValues(const std::vector<float>& origArray, int newSize,
                                             int significantIndex);
};

}  // namespace foundation
