#include "foundation/startup/LandScapeLock.h"

#include "platform/Screen.h"

namespace foundation {

void LandScapeLock::OnCreate() {
    using enum platform::Orientation;
    platform::Screen& screen = Device().screen;
    // Upright first, in case the phone lies on its side at launch.
    screen.SetOrientation(Portrait);
    for (const auto sideways : {LandscapeLeft, LandscapeRight}) screen.AllowRotationTo(sideways, false);
    for (const auto upright : {Portrait, PortraitUpsideDown}) screen.AllowRotationTo(upright, true);
    screen.SetOrientation(AutoRotation);
}

}  // namespace foundation
