/*
 * Turns a `TextStyle` into a label on a new child object. Texts that follow the language also get
 * a `LocalizeText` beside the label, holding the message key; a fixed text gets its string and
 * font directly and no such component.
 */
#include "scenes/kit/Texts.h"

#include "foundation/localisation/LocalizeText.h"
#include "scenes/kit/Fonts.h"

namespace scenes {
namespace {

constexpr float SMALLEST_FIT = 0.7f;
constexpr float SMALLEST_FIT_BEFORE_ELLIPSIS = 0.85f;

Label& AddLabel(Object& object, const TextStyle& style, Font font) {
    LabelStyle labelStyle{.font = std::move(font),
                          .size = style.size,
                          .weight = style.weight,
                          .align = style.align,
                          .wraps = !style.oneLine,
                          .tabularDigits = style.tabularDigits,
                          .ellipsis = style.ellipsis};
    const float smallest = style.ellipsis ? SMALLEST_FIT_BEFORE_ELLIPSIS : SMALLEST_FIT;
    // A one-line title of size 28 may shrink to 19.6. With an ellipsis it stops at 23.8, as the
    // rest can be cut off instead. A style that neither stays on one line nor shrinks keeps its
    // size.
    if (style.oneLine || style.shrinks) labelStyle.bestFit = BestFit{style.size * smallest, style.size};
    auto& label = object.Add<Label>(labelStyle);
    label.color = style.color;
    return label;
}

Label& LocalizedLabel(Object& parent, std::string name, const std::string& key, const TextStyle& style) {
    const Object& object = parent.AddChild(std::move(name), [&](Object& text) {
        // A font to start with, since the label is made before its `LocalizeText`.
        AddLabel(text, style, FontOf(Language::EN));
        text.Add<LocalizeText>().messageKey = key;
    });
    return object.Get<Label>();
}

}  // namespace

Label& Text(Object& parent, const std::string& key, const TextStyle& style) {
    return LocalizedLabel(parent, key, key, style);
}

Label& Value(Object& parent, std::string name, const TextStyle& style) {
    return LocalizedLabel(parent, std::move(name), "", style);
}

Label& FixedText(Object& parent, const std::string& text, const TextStyle& style, Font font) {
    Label& label = AddLabel(parent.AddChild("Text"), style, std::move(font));
    label.SetText(text);
    return label;
}

}  // namespace scenes
