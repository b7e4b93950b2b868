#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

namespace engine {

/// Fills an empty object with its components and children.
using Blueprint = std::function<void(Object&)>;

/// A named node of a scene. It owns its components and its children, which are drawn after it, in order.
class Object final : public Referent {
public:
    explicit Object(std::string name);
    ~Object();

    const std::string& Name() const { return name; }
    /// The names from the scene down to this object, joined by slashes.
    std::string Path() const;
    RectTransform& Transform() { return transform; }
    const RectTransform& Transform() const { return transform; }

    /// Switched on, and so is everything above it.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Deactivates it for good. It is freed, and references to it turn empty, at the end of the frame.
    void Destroy();

    Object* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A copy, so that the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// This object and all below it, active or not, depth first.
    std::vector<Object*> Subtree();
    /// The first of that name in `Subtree`.
    Object* FindByName(std::string_view wanted);
    bool IsWithin(const Object& ancestor) const;

    /// The child stays asleep while `blueprint` runs, so its components find their fields set when they are
    /// created.
    Object& AddChild(std::string childName, const Blueprint& blueprint = {});

    enum class Keep { LocalPlacement, WorldPosition };
    /// Makes it the last child of another object.
    void SetParent(Object& newParent, Keep keep = Keep::LocalPlacement);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// On an active object the component is created and enabled at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or below it, active or not, depth first.
    template <class T>
    T* FindBelow() const {
        T* found = Find<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template FindBelow<T>();
        }
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }

    /// Visits the enabled components that are a `T`.
    template <class T, class Visit>
    void ForEachEnabled(Visit&& visit) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!components[i]->IsEnabled()) continue;
            if (T* found = dynamic_cast<T*>(components[i].get())) visit(*found);
        }
    }

    /// Says that something here has changed its size or its wish for one.
    void InvalidateLayout() const;

private:
    friend class SceneDirector;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void Build(const Blueprint& blueprint);
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void NotifyDestruction();
    [[noreturn]] void ThrowMissing(const std::type_info& componentType) const;

    std::string name;
    RectTransform transform{*this};
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
    bool activeSelf = true;
    bool active = false;
    bool building = true;
    bool destroyed = false;
};

}  // namespace engine
