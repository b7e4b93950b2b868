#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneDirector.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Loads the next scenes in the background once the audio is there, and opens one of them on request.
class PreloadScene : public Component {
public:
    std::vector<std::string> scenesToPreload;
    LoadMode loadMode = LoadMode::Single;
    /// Sets `Preload` off, from this component's start on. May be null.
    Event<>* downloadComplete = nullptr;

    /// Only the first call does anything.
    void Preload();

    /// For a scene that was not preloaded, these only log an error.
    void LoadScene(const std::string& sceneName);
    void LoadScene(int index);

private:
    void OnStart() override;

    Task Activate(std::shared_ptr<SceneLoad> load);

    /// In the order of `scenesToPreload`.
    std::vector<std::shared_ptr<SceneLoad>> async;
};

}  // namespace foundation
