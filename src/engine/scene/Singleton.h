#pragma once

#include "engine/scene/SceneDirector.h"

namespace engine {

/// The rule of app-wide singletons, for their `OnCreate`. The first copy takes the slot and is kept across
/// scenes; a later one destroys its object and gets false.
template <class T>
bool KeepFirstCopy(Ref<T>& slot, T& copy) {
    if (slot) {
        copy.Owner().Destroy();
        return false;
    }
    slot = copy;
    Scenes().KeepAcrossScenes(copy.Owner());
    return true;
}

}  // namespace engine
