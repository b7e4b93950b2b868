#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Lets the screen follow the phone between the two portrait orientations only.
class LandScapeLock : public Component {
private:
    void OnCreate() override;
};

}  // namespace foundation
