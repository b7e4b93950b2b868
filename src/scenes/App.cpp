/*
 * Ties each scene name to the function that builds the scene, then opens the start scene.
 */
#include "scenes/App.h"

#include "engine/scene/SceneDirector.h"
#include "scenes/braintracker/BrainTrackerScene.h"
#include "scenes/breathe/BreatheScene.h"
#include "scenes/listen/ListenScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/move/MoveScene.h"
#include "scenes/start/StartScene.h"

namespace scenes {

void LaunchApp(const platform::BuildSettings& settings) {
    // The lambdas copy the settings, because a scene may be built after the caller's reference has
    // ended.
    Scenes().Register(START_SCENE, [settings](Object& scene) { BuildStartScene(scene, settings); });
    Scenes().Register(MAIN_MENU_SCENE, [settings](Object& scene) { BuildMainMenuScene(scene, settings); });
    Scenes().Register(LISTEN_SCENE, BuildListenScene);
    Scenes().Register(BREATHE_SCENE, BuildBreatheScene);
    Scenes().Register(MOVE_SCENE, BuildMoveScene);
    Scenes().Register(BRAIN_TRACKER_SCENE,
                      [settings](Object& scene) { BuildBrainTrackerScene(scene, settings); });
    // Comes after the registrations, so that the start scene and those it may lead to are already
    // known by name.
    Scenes().Launch(START_SCENE);
}

}  // namespace scenes
