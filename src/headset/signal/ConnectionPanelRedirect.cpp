/*
 * Switches the main menu to its connection tab once a scene change has brought the menu up.
 */
#include "headset/signal/ConnectionPanelRedirect.h"

#include "engine/scene/SceneDirector.h"
#include "engine/tasks/Waits.h"
#include "foundation/menu/MainMenuBottomButtons.h"

namespace headset {
namespace {

constexpr float SCENE_CHANGE_SECONDS = 0.25f;
constexpr int CONNECTION_PANEL = 2;

}  // namespace

void ConnectionPanelRedirect::OnCreate() {
    instance = this;
    Scenes().KeepAcrossScenes(Owner());
}

Task ConnectionPanelRedirect::Redirect() {
    // Without this pause, a menu still present from before the scene change would pass the next
    // check at once.
    co_await Seconds(SCENE_CHANGE_SECONDS);
    co_await Until([] { return static_cast<bool>(MainMenuBottomButtons::instance); });
    MainMenuBottomButtons::instance->SwitchPanel(CONNECTION_PANEL);
}

}  // namespace headset
