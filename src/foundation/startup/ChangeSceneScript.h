#pragma once

#include <string>

#include "engine/scene/SceneDirector.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Lets a button or an event load another scene in the background, which opens as soon as it is ready.
class ChangeSceneScript : public Component {
public:
    void LoadScene(const std::string& sceneName) { Scenes().LoadAsync(sceneName); }
};

}  // namespace foundation
