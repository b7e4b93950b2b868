/*
 * Builds one comma-separated line from a packet and appends it to a file, creating the folder
 * first.
 */
#include "headset/link/EegFile.h"

#include "formats/TimeText.h"
#include "headset/Prelude.h"
#include "platform/Files.h"

namespace headset {
namespace {

/// Such as "3:04:05 PM".
std::string LongTime(platform::DateTime time) {
    using namespace std::chrono;
    // The time since midnight, cut to whole hours: 15:04:05 gives 15, which `make12` turns into 3
    // and `is_pm` into PM.
    const auto hour = floor<hours>(time - floor<days>(time));
    return fmt::format("{}:{} {}", make12(hour).count(), formats::FormatDateTime(time, "mm:ss"),
                       is_pm(hour) ? "PM" : "AM");
}

}  // namespace

void AppendToEegFile(const std::vector<float>& packet) {
    const platform::Platform& device = Device();
    std::string line = LongTime(device.clock.ToLocal(device.clock.UtcNow())) + ',';
    for (const float value : packet) line += fmt::format("{},", value);

    // Only a file error is caught here; the packet's line is then dropped, with no second try.
    try {
        const std::string folder = device.files.DataFolder() + "/App";
        device.files.CreateFolder(folder);
        device.files.Append(folder + "/eeg.csv", line + '\n');
    } catch (const platform::FileError& error) {
        LogError("{}", error.what());
    }
}

}  // namespace headset
