#pragma once

#include "engine/ui/controls/PointerHandler.h"
#include "engine/ui/graphics/Painter.h"

namespace engine {

/// Something to operate. It dims its object while it is pressed, and more while it is not `interactable`.
class Control : public PointerHandler, public PaintEffect {
public:
    bool interactable = true;
    float pressedOpacity = 0.7f;

    /// It is interactable, every alpha group around it is, and every touch gate around it lets it act.
    bool IsUsable() const;

    void OnPointerDown(const PointerEvent&) override { pressed = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void Apply(Painter& painter) const override;

protected:
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};

}  // namespace engine
