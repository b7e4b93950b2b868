#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Markup.h"
#include "engine/ui/layout/Measurable.h"
#include "platform/Typesetter.h"

namespace engine {

using platform::Font;
using platform::FontWeight;
using platform::TextAlign;

/// The sizes between which a label looks for the largest that fits its rectangle.
struct BestFit {
    float minSize = 0;
    float maxSize = 0;

    bool operator==(const BestFit&) const = default;
};

struct LabelStyle {
    Font font;
    float size = 16;
    /// Holds over the font's own weight, so a heading stays one when its font is swapped.
    std::optional<FontWeight> weight;
    TextAlign align = TextAlign::Left;
    /// Where a text lies in a taller rectangle, from 0 at the top to 1 at the bottom.
    float verticalPlace = 0.5f;
    bool wraps = true;
    std::optional<BestFit> bestFit;
    float lineHeight = 1.35f;
    bool tabularDigits = false;
    /// A text that does not fit at its smallest size loses its end to "…". Not for markup.
    bool ellipsis = false;

    bool operator==(const LabelStyle&) const = default;
};

/// A text, shown exactly as it is given. It is laid out once per change.
class Label : public Graphic, public Measurable {
public:
    explicit Label(LabelStyle style = {}) : style(std::move(style)) {}

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    const LabelStyle& Style() const { return style; }
    void SetStyle(LabelStyle value);
    void SetFont(Font font);
    void SetFontSize(float size);

    /// The text as a person reads it, without markup.
    std::string ShownText() const { return Styled().text; }
    /// The text overflows the rectangle, or a word had to be split.
    bool IsCutOff() const;
    bool LacksGlyphs() const { return Fitted().LacksGlyphs(); }

    /// As in `TextLayout`, but from the top left corner of the rectangle.
    Rect CaretAt(std::size_t position) const;
    std::size_t PositionAt(Vec2 point) const { return Fitted().PositionAt(point - TextOrigin()); }

    /// Either makes the rectangle a window on a longer line, which then does not count as cut off.
    void ScrollToStart() { scroll = 0; }
    void ScrollTo(std::size_t position, float caretWidth);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(const Painter& painter) const override;

private:
    using Layout = std::shared_ptr<const platform::TextLayout>;

    struct CachedLayout {
        float size;
        std::optional<float> wrapWidth;
        Layout layout;
    };

    virtual StyledText Styled() const { return {text, {}}; }

    float LargestSize() const { return style.bestFit ? style.bestFit->maxSize : style.size; }
    Layout LayoutAt(float size, std::optional<float> width) const;
    Layout Typeset(StyledText styled, float size, std::optional<float> width) const;
    Layout Shortened(float size, Vec2 box) const;
    const platform::TextLayout& Fitted() const;
    Vec2 TextOrigin() const;
    void Invalidate();

    std::string text;
    LabelStyle style;
    std::optional<float> scroll;
    mutable std::vector<CachedLayout> cache;
    mutable Layout fitted;
    mutable Vec2 fittedTo;
};

/// A label that reads `<b>` and `<color>` markup. Never give it text that comes from outside the app.
class RichLabel : public Label {
public:
    using Label::Label;

private:
    StyledText Styled() const override { return ParseMarkup(Text()); }
};

}  // namespace engine
