#pragma once

#include <optional>

#include "engine/ui/graphics/Label.h"

namespace engine {

struct CaretStyle {
    /// Without them, the marks take the colour of the text.
    std::optional<Color> color;
    std::optional<Color> selection;
    float width = 1.5f;
};

/// Draws the caret, the selection and the underline of a composition over a label on the same object.
/// Positions are byte offsets into the label's text.
class EditMarks : public Graphic {
public:
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    explicit EditMarks(const Label& label) : label(label) {}

    CaretStyle style;
    std::optional<std::size_t> caret;
    Range selection;
    Range composition;

    void Paint(const Painter& painter) const override;

private:
    /// Cut to the label's width.
    Rect BoundsOf(Range range) const;

    const Label& label;
};

}  // namespace engine
