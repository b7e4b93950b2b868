/*
 * Builds, moves, switches and tears down the tree of objects. `active` is a cached result: a
 * change of switch, parent or build state ends in `UpdateActivity`, which settles the flags of the
 * affected subtree before it calls component hooks. Destruction has two steps: `Destroy`
 * deactivates at once, and `SceneDirector` later sends `NotifyDestruction` and detaches the
 * object, which frees it.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Guard.h"
#include "engine/scene/SceneDirector.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    // The topmost object is left out: for a button in a menu directly below it, the result is
    // "menu/button".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool value) {
    activeSelf = value;
    UpdateActivity();
}

void Object::Destroy() {
    // A second call is ignored, so the object is queued for freeing only once.
    if (std::exchange(destroyed, true)) return;
    UpdateActivity();
    Scenes().FreeAtEndOfFrame(*this);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

std::vector<Object*> Object::Subtree() {
    std::vector<Object*> objects{this};
    for (const auto& child : children) std::ranges::copy(child->Subtree(), std::back_inserter(objects));
    return objects;
}

Object* Object::FindByName(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children) {
        if (Object* found = child->FindByName(wanted)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string childName, const Blueprint& blueprint) {
    Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent = this;
    child.Build(blueprint);
    return child;
}

void Object::Build(const Blueprint& blueprint) {
    if (blueprint) blueprint(*this);
    // Until now this flag kept the whole subtree inactive, so all that the blueprint added wakes
    // together in the update below.
    building = false;
    UpdateActivity();
}

void Object::SetParent(Object& newParent, Keep keep) {
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved below itself");
    // Read before the move, because it depends on the old parent.
    const Vec2 worldPosition = transform.WorldPosition();
    // `Detach` still needs the old `parent`, so the pointer changes only afterwards.
    newParent.children.push_back(Detach());
    parent = &newParent;
    if (keep == Keep::WorldPosition) transform.SetWorldPosition(worldPosition);
    UpdateActivity();
}

// Needs a parent. Ownership passes to the caller, and dropping the result destroys the object with
// its subtree.
std::unique_ptr<Object> Object::Detach() {
    InvalidateLayout();
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Object> self = Detach();
    // The index counts places after the removal: in A, B, C, moving A to 1 leaves B, C and then
    // gives B, A, C.
    parent->children.insert(parent->children.begin() + index, std::move(self));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    InvalidateLayout();
    attached.CreateIfDue();
    attached.UpdateRunning();
    return attached;
}

void Object::InvalidateLayout() const {
    if (active) Ui().InvalidateLayout();
}

void Object::UpdateActivity() {
    const bool wasActive = active;
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (active == wasActive) return;

    // Called directly, since the object's own `InvalidateLayout` does nothing once it has become
    // inactive.
    Ui().InvalidateLayout();
    // Each step looks at its object again, because the hooks before it may have switched that.
    for (Component* component : affected) {
        if (!component->Owner().active) component->Interrupt();
        component->CreateIfDue();
    }
    // A separate pass, so that everything is created before anything is enabled.
    for (Component* component : affected) component->UpdateRunning();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    // The parent's flag already accounts for everything above it, so looking one level up is
    // enough.
    const bool shouldBeActive = activeSelf && !building && !destroyed && (!parent || parent->active);
    // An unchanged object ends the descent. A child that is switched off itself thus stays out,
    // with all below it, when its parent wakes.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Object::NotifyDestruction() {
    // Goes by index, because an OnDestroy that attaches a component may move the vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.created) Guarded([&] { component.OnDestroy(); });
    }
    for (Object* child : Children()) child->NotifyDestruction();
}

void Object::ThrowMissing(const std::type_info& componentType) const {
    throw std::logic_error(Path() + " has no " + componentType.name());
}

}  // namespace engine
