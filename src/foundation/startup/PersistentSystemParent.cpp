/*
 * Makes the first copy the app-wide root and sets a target of 45 frames per second.
 */
#include "foundation/startup/PersistentSystemParent.h"

#include "engine/scene/Singleton.h"
#include "platform/Window.h"

namespace foundation {
namespace {

constexpr int FRAMES_PER_SECOND = 45;

}  // namespace

void PersistentSystemParent::OnCreate() {
    // A later copy stops here and leaves the window settings alone.
    if (!KeepFirstCopy(instance, *this)) return;
    Device().window.SetVerticalSync(false);
    Device().window.SetTargetFrameRate(FRAMES_PER_SECOND);
}

}  // namespace foundation
