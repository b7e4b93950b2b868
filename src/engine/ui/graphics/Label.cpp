/*
 * Lays out a text for its rectangle, shrinking or shortening it where the style allows, and draws
 * the result. Measuring, caret queries and painting share the layout that Fitted keeps until the
 * rectangle's size, the text or the style changes. Below it, LayoutAt caches layouts by size and
 * wrap width alone, so a change to anything else that shapes the text must go through Invalidate.
 */
#include "engine/ui/graphics/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr std::size_t CACHED_LAYOUTS = 8;
constexpr float TOLERANCE = 0.5f;

// A split word fails even when the size fits, which drives Fitted on to a smaller font.
bool Fits(const platform::TextLayout& layout, Vec2 box) {
    const Vec2 excess = layout.Size() - box;
    return excess.x <= TOLERANCE && excess.y <= TOLERANCE && !layout.SplitsAWord();
}

float HorizontalPlace(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

}  // namespace

void Label::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    Invalidate();
}

void Label::SetStyle(LabelStyle value) {
    if (style == value) return;
    style = std::move(value);
    Invalidate();
}

void Label::SetFont(Font font) {
    LabelStyle changed = style;
    changed.font = std::move(font);
    SetStyle(std::move(changed));
}

void Label::SetFontSize(float size) {
    LabelStyle changed = style;
    changed.size = size;
    SetStyle(std::move(changed));
}

// Judges the layout as shown, so a text that an ellipsis has made fit is not cut off.
bool Label::IsCutOff() const {
    return !text.empty() && !scroll && !Fits(Fitted(), Transform().Size());
}

Rect Label::CaretAt(std::size_t position) const {
    const Rect caret = Fitted().CaretAt(position);
    return Rect::Of(caret.Min() + TextOrigin(), caret.Size());
}

void Label::ScrollTo(std::size_t position, float caretWidth) {
    const float room = std::max(0.0f, Transform().Size().x - caretWidth);
    const float caret = Fitted().CaretAt(position).x;
    // The last caret lies beyond the layout's width when the line ends in spaces.
    const float length = std::max(Fitted().Size().x, Fitted().CaretAt(text.size()).x);
    // Scrolls just enough to show the caret, and leaves no gap after the text's end. With room 98,
    // a caret at 150 and length 300, a scroll of 0 becomes 52.
    scroll = std::max(0.0f, std::min(std::clamp(scroll.value_or(0), caret - room, caret), length - room));
}

float Label::PreferredWidth() const {
    // Rounded up, so that a text given exactly this width does not wrap.
    return std::ceil(LayoutAt(LargestSize(), std::nullopt)->Size().x + TOLERANCE);
}

float Label::PreferredHeight(float width) const {
    return LayoutAt(LargestSize(), width)->Size().y;
}

void Label::Paint(const Painter& painter) const {
    if (text.empty()) return;
    // Must come before the drawing, as it brings `fitted` up to date.
    const Vec2 origin = TextOrigin();
    Painter window = painter;
    if (scroll) {
        // Only the sides cut: accents may stand above the line.
        const Rect box = painter.Bounds();
        window.ClipTo({0, -style.size, box.width, box.height + 2 * style.size});
    }
    window.Draw(platform::TextShape{fitted, origin, color});
}

Vec2 Label::TextOrigin() const {
    const Vec2 slack = Transform().Size() - Fitted().Size();
    // A wrapped text is aligned by the typesetter within its wrap width, so it is not shifted
    // sideways again.
    const Vec2 origin = slack * Vec2{style.wraps ? 0 : HorizontalPlace(style.align), style.verticalPlace};
    return scroll ? Vec2{std::max(0.0f, origin.x) - *scroll, origin.y} : origin;
}

Label::Layout Label::LayoutAt(float size, std::optional<float> width) const {
    // Without wrapping the width has no effect, so all widths share one cache entry.
    if (!style.wraps) width.reset();
    for (const CachedLayout& cached : cache) {
        if (cached.size == size && cached.wrapWidth == width) return cached.layout;
    }
    Layout layout = Typeset(Styled(), size, width);
    // The oldest entry goes, however recently it was used. Layouts are shared, so one still held
    // elsewhere survives.
    if (cache.size() == CACHED_LAYOUTS) cache.erase(cache.begin());
    cache.push_back({size, width, layout});
    return layout;
}

Label::Layout Label::Typeset(StyledText styled, float size, std::optional<float> width) const {
    return Device().typesetter.Layout(
        {.text = std::move(styled.text),
         .spans = std::move(styled.spans),
         .font = {style.font.families, style.weight.value_or(style.font.weight)},
         .size = size,
         .lineHeight = style.lineHeight,
         .wrapWidth = style.wraps ? width : std::nullopt,
         .align = style.align,
         .tabularDigits = style.tabularDigits});
}

Label::Layout Label::Shortened(float size, Vec2 box) const {
    const auto upTo = [&](std::size_t end) { return Typeset({text.substr(0, end) + "…", {}}, size, box.x); };
    const Boundaries ends = GraphemeBoundaries(text);
    // A binary search, which takes it that once a beginning is too long, longer ones are too. It
    // starts at the second boundary so that `std::prev` has one to return when nothing fits. The
    // trials bypass the cache and so evict nothing.
    const auto tooLong = std::partition_point(ends.begin() + 1, ends.end(),
                                              [&](std::size_t end) { return Fits(*upTo(end), box); });
    return upTo(*std::prev(tooLong));
}

const platform::TextLayout& Label::Fitted() const {
    const Vec2 box = Transform().Size();
    if (fitted && fittedTo == box) return *fitted;

    float size = LargestSize();
    const float smallest = style.bestFit ? style.bestFit->minSize : size;
    fitted = LayoutAt(size, box.x);
    while (size > smallest && !Fits(*fitted, box)) {
        // Steps down by one but ends exactly on the smallest size: from 14.5 to 12 it tries 13.5,
        // 12.5 and 12.
        size = std::max(size - 1, smallest);
        fitted = LayoutAt(size, box.x);
    }
    if (style.ellipsis && !Fits(*fitted, box)) fitted = Shortened(size, box);
    fittedTo = box;
    return *fitted;
}

void Label::Invalidate() {
    cache.clear();
    fitted.reset();
    Owner().InvalidateLayout();
}

}  // namespace engine
