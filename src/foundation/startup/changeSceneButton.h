#pragma once

#include <string>

#include "engine/scene/SceneDirector.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Lets a button replace the open scene at once.
class changeSceneButton : public Component {
public:
    void changeScene(const std::string& sceneName) {
        LogDebug("Changing scene to {}", sceneName);
        Scenes().Load(sceneName);
    }
};

}  // namespace foundation
