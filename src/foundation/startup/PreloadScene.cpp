/*
 * Loads scenes but holds each one back until it is asked for. `Preload` fills `async`, both
 * `LoadScene` versions look a load up there, and `Activate` releases it and waits for it to open.
 */
#include "foundation/startup/PreloadScene.h"

#include <algorithm>

namespace foundation {

void PreloadScene::Preload() {
    if (!async.empty()) return;
    for (const std::string& sceneName : scenesToPreload) {
        async.push_back(Scenes().LoadAsync(sceneName, loadMode));
        // Without this the scene would open by itself as soon as it had loaded.
        async.back()->allowActivation = false;
    }
}

void PreloadScene::LoadScene(const std::string& sceneName) {
    const auto load = std::ranges::find(async, sceneName, &SceneLoad::sceneName);
    if (load == async.end()) {
        LogError("Scene {} was not preloaded", sceneName);
        return;
    }
    Start(Activate(*load));
}

void PreloadScene::LoadScene(int index) {
    if (index < 0 || index >= std::ssize(async)) {
        LogError("Scene number {} was not preloaded", index);
        return;
    }
    Start(Activate(async[index]));
}

void PreloadScene::OnStart() {
    if (downloadComplete) downloadComplete->Add(*this, &PreloadScene::Preload);
}

// The pointer is taken by value so that the load stays alive while the task waits across frames.
Task PreloadScene::Activate(std::shared_ptr<SceneLoad> load) {
    load->allowActivation = true;
    while (!Scenes().IsLoaded(load->sceneName)) co_await NextFrame();
    // Comes after the wait, since a scene has to be loaded before it can become the active one.
    Scenes().SetActiveScene(load->sceneName);
}

}  // namespace foundation
