#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// A scene that is on its way. It opens at the end of the first frame that finds its activation allowed.
struct SceneLoad {
    std::string sceneName;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
};

/// Owns every object: the open scenes, and what is kept across them. Scenes are known by name.
class SceneDirector {
public:
    /// After the new scene's components were created and enabled, and before they start.
    Event<const std::string&> sceneLoaded;
    Event<> activeSceneChanged;

    void Register(std::string name, Blueprint blueprint);

    /// Opens the first scene, outside any frame.
    void Launch(const std::string& name);
    /// Replaces the open scenes at the end of this frame. Throws for a name that is not registered.
    void Load(const std::string& name) { LoadAsync(name); }
    /// The same, but the caller may hold the activation back.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);

    bool IsLoaded(const std::string& name) const { return Find(name) != nullptr; }
    const std::string& ActiveScene() const { return activeScene; }
    void SetActiveScene(const std::string& name);

    /// Lets an object, with all below it, outlive its scene.
    void KeepAcrossScenes(Object& object);

    /// The parent of the open scenes and of what is kept.
    Object& Root() { return *root; }

private:
    friend class Engine;
    friend class Object;

    void Open();
    void EndFrame();
    void CloseAll();
    void Discard() { root.reset(); }

    void FreeAtEndOfFrame(Object& object) { doomed.emplace_back(object); }
    void FreeDoomed();
    void CloseScenes();
    void Activate(const SceneLoad& load);
    Object* Find(const std::string& name) const;

    std::map<std::string, Blueprint> blueprints;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::unique_ptr<Object> root;
    Ref<Object> kept;
    std::vector<Ref<Object>> doomed;
    std::string activeScene;
};

SceneDirector& Scenes();

}  // namespace engine
