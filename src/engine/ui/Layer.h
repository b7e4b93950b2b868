#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Reach.h"
#include "platform/Canvas.h"

namespace engine {

/// One sheet of the screen. Layers are drawn by rising `sortingOrder`, and touched from the top down.
class Layer : public Component {
public:
    explicit Layer(int sortingOrder) : sortingOrder(sortingOrder) {}

    const int sortingOrder;

    virtual void Draw(platform::DisplayList& frame) const = 0;
    virtual void UpdateLayout() {}
    /// The object that takes a touch at this point, in canvas units.
    virtual Object* HitTest(platform::Vec2 /*point*/) const { return nullptr; }
    /// Adds what a finger could reach, as `HitTest` finds it.
    virtual void Survey(Reach::Survey& /*survey*/) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
