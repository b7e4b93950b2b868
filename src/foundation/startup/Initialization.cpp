/*
 * Goes once through the lines that `QuitManager` has read and files each name under its list
 * number.
 */
#include "foundation/startup/Initialization.h"

#include "formats/Numbers.h"
#include "formats/Text.h"
#include "foundation/startup/QuitManager.h"

namespace foundation {
namespace {

constexpr int LIST_COUNT = 4;

}  // namespace

void Initialization::OnCreate() {
    // Comes before the loop because `SortIn` indexes the lists without making them.
    readDeviceList->resize(readDeviceList->size() + LIST_COUNT);
    for (const std::string& line : *QuitManager::devicesRead) SortIn(line);
}

void Initialization::SortIn(const std::string& line) {
    const std::vector<std::string> fields = formats::Split(line, ' ');
    if (fields.size() < 2) return;
    LogDebug("parsedString [0] is {}", fields[0]);
    LogDebug("parsedString [1] is {}", fields[1]);

    const std::optional<int> list = formats::ParseInt(fields[1]);
    // "abc 2" puts "abc" into list 2. "abc 4" is out of range, and a name that contains a blank
    // fails because its second word is not a number.
    if (list && *list >= 0 && *list < LIST_COUNT) (*readDeviceList)[*list].push_back(fields[0]);
}

}  // namespace foundation
