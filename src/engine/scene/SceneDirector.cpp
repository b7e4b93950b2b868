/*
 * Opens and closes scenes, which are direct children of `root` built from registered blueprints,
 * beside the `kept` object. Requests to load or destroy are only queued. `EndFrame` carries them
 * out: it frees the destroyed objects first and then activates the loads that are allowed.
 */
#include "engine/scene/SceneDirector.h"

#include <stdexcept>

namespace engine {

void SceneDirector::Register(std::string name, Blueprint blueprint) {
    blueprints[std::move(name)] = std::move(blueprint);
}

void SceneDirector::Launch(const std::string& name) {
    Load(name);
    EndFrame();
}

std::shared_ptr<SceneLoad> SceneDirector::LoadAsync(const std::string& name, LoadMode mode) {
    if (!blueprints.contains(name)) throw std::invalid_argument("There is no scene named " + name);
    return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{name, mode}));
}

void SceneDirector::SetActiveScene(const std::string& name) {
    if (name == activeScene || !IsLoaded(name)) return;
    activeScene = name;
    activeSceneChanged.Raise();
}

void SceneDirector::KeepAcrossScenes(Object& object) {
    if (!object.IsWithin(*kept)) object.SetParent(*kept);
}

void SceneDirector::Open() {
    root = std::make_unique<Object>("");
    root->Build([this](Object& top) { kept = top.AddChild("Kept"); });
}

void SceneDirector::EndFrame() {
    FreeDoomed();
    // The queue is emptied first, so a load requested during an activation waits for the next
    // call.
    for (const auto& load : std::exchange(loads, {})) {
        if (load->allowActivation) {
            Activate(*load);
        } else if (load.use_count() > 1) {
            // Held back, but someone still shares it and can allow it later. At a count of 1 only
            // this queue holds it, and it is dropped.
            loads.push_back(load);
        }
    }
}

void SceneDirector::CloseScenes() {
    for (Object* scene : root->Children()) {
        if (scene != kept.Get()) scene->Destroy();
    }
    FreeDoomed();
}

void SceneDirector::CloseAll() {
    // The scenes go first: their components may still need the app-wide ones.
    CloseScenes();
    kept->Destroy();
    FreeDoomed();
}

void SceneDirector::FreeDoomed() {
    // An OnDestroy may doom further objects, so this repeats until none are left.
    while (!doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            // It was already freed along with a doomed object above it.
            if (!object) continue;
            object->NotifyDestruction();
            // The returned owner is dropped at once, which deletes the object.
            object->Detach();
        }
    }
}

void SceneDirector::Activate(const SceneLoad& load) {
    const bool replaces = load.mode == LoadMode::Single;
    if (replaces) {
        CloseScenes();
        // Set before the scene is built, so its hooks already see the new name.
        activeScene = load.sceneName;
    }
    Guarded([&] { root->AddChild(load.sceneName, blueprints.at(load.sceneName)); });
    if (replaces) activeSceneChanged.Raise();
    sceneLoaded.Raise(load.sceneName);
}

Object* SceneDirector::Find(const std::string& name) const {
    for (Object* scene : root->Children()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

}  // namespace engine
