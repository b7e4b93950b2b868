/*
 * Gathers independent static helpers that keep no state between calls: deleting a file, writing
 * times as text, and shortening a series.
 */
#include "foundation/helpers/SystemHelper.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "formats/TimeText.h"
#include "foundation/Prelude.h"
#include "platform/Files.h"

namespace foundation {
namespace {

int DivideRoundingUp(int dividend, int divisor) {
    return static_cast<int>(std::ceil(static_cast<float>(dividend) / static_cast<float>(divisor)));
}

}  // namespace

void SystemHelper::DeleteFile(const std::string& filename) {
    Device().files.Delete(filename);
}

std::string SystemHelper::DateTimeToString(platform::DateTime dateTime) {
    return formats::FormatDateTime(dateTime, "yyyy-MM-ddTHH:mm:ssZ");
}

std::string SystemHelper::FormatTimeElapsed_mmss(float t) {
    // The fraction is cut off, not rounded: 125.9 gives "02:05".
    const int seconds = static_cast<int>(t);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::vector<float> SystemHelper::ResampleValues(const std::vector<float>& origArray, int newSize,
                                                int significantIndex) {
    const int count = static_cast<int>(origArray.size());
    // These cases return the series unchanged. A `newSize` of 0, or a count of 2, would otherwise
    // lead to a division by zero below.
    if (newSize >= count || newSize < 1 || count < 3) return origArray;

    // Rounding up keeps the result within `newSize`. For 10 values and a limit of 3, 8 / 3 gives a
    // step of 3 and 3 results, where a step of 2 would give 4.
    const int step = DivideRoundingUp(count - 2, newSize);
    std::vector<float> resampled(DivideRoundingUp(count - 2, step));
    resampled.front() = origArray.front();
    resampled.back() = origArray.back();
    for (int i = 1; i < std::ssize(resampled) - 1; ++i) {
        const int start = step * i, end = start + step;
        const bool holdsSignificant = start <= significantIndex && significantIndex < end;
        resampled[i] = holdsSignificant ? origArray[significantIndex]
                                        : std::accumulate(&origArray[start], &origArray[end], 0.0f) / step;
    }
    return resampled;
}

}  // namespace foundation
