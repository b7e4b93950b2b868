#pragma once

#include <list>
#include <string>

#include "engine/PerLaunch.h"
#include "foundation/Prelude.h"
#include "foundation/helpers/GenericIO.h"

namespace foundation {

/// Reads the lines of the device record when it is created, for `Initialization` to sort.
class QuitManager : public Component {
public:
    static inline PerLaunch<std::list<std::string>> devicesRead;

private:
    void OnCreate() override;

    GenericIO previousDevices;
};

}  // namespace foundation
