#pragma once

#include <vector>

namespace headset {

/// Adds a line to App/eeg.csv in the data folder: the local time and the values, each followed by a comma.
/// A failure is logged.
void AppendToEegFile(const std::vector<float>& packet);

}  // namespace headset
