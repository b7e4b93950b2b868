#pragma once

#include "engine/ui/controls/PointerHandler.h"
#include "engine/ui/graphics/Label.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Tints the first label of a button while the button is pressed.
class ButtonTextEffect : public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Tint(pointDownColor); }
    void OnPointerUp(const PointerEvent&) override { Tint(pointUpColor); }

private:
    static constexpr Color pointDownColor = Color::Hex(0x71D1C5);
    static constexpr Color pointUpColor = WHITE;

    void Tint(Color color) {
        if (auto* label = Owner().FindBelow<Label>()) label->color = color;
    }
};

}  // namespace foundation
