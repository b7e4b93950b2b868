#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Widens a row of pages by this component's width for each page after the first, and returns the row to its
/// start whenever it is enabled.
class SimpleHorizontalLayoutExpansion : public Component {
public:
    Ref<Object> horizontalLayoutObject;

private:
    void OnStart() override {
        RectTransform& layout = horizontalLayoutObject->Transform();
        const float width = Transform().Size().x * (horizontalLayoutObject->ChildCount() - 1);
        layout.SetSizeDelta({width, layout.SizeDelta().y});
        Rewind();
    }

    void OnEnable() override { Rewind(); }

    void Rewind() {
        RectTransform& layout = horizontalLayoutObject->Transform();
        layout.SetX(layout.SizeDelta().x / 2);
    }
};

}  // namespace foundation
