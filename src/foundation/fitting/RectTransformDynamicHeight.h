#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Gives a rectangle one of two prepared placements, once, when it is created: `fixedRT`'s on a screen taller
/// than 9:16, and `stretchyRT`'s on any other.
class RectTransformDynamicHeight : public Component {
public:
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> fixedRT;
    Ref<RectTransform> stretchyRT;

private:
    void OnCreate() override;
};

}  // namespace foundation
