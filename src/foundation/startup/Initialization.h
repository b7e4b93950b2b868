#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/PerLaunch.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Sorts the names of the device record into four lists. It must be created after `QuitManager`.
class Initialization : public Component {
public:
    static inline PerLaunch<std::vector<std::list<std::string>>> readDeviceList;

private:
    void OnCreate() override;

    /// A line is a name, a blank and the number of a list. Any other is skipped.
    static void SortIn(const std::string& line);
};

}  // namespace foundation
