/*
 * Builds the kit's buttons from a few shared shapes. `Pill` makes the filled and outlined ones,
 * `Link` those of bare text, and `CardButton` the wide rows that `MenuRow` fills. In each of them
 * the content is laid out first and the `Button` is then added to the outer object, so the whole
 * shape takes the click and not just its text. Callers get the `Button` back and attach their
 * handlers to it.
 */
#include "scenes/kit/Buttons.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

Button& Pill(Object& parent, std::string name, const std::string& key, BoxStyle look, Color textColor) {
    const Stack stack{.name = std::move(name),
                      .padding = Insets::Symmetric(theme::cardPadding, 0),
                      .justify = Align::Center,
                      .wish = {.height = theme::buttonHeight}};
    Object& pill = Column(parent, stack, [&](Object& face) {
        const TextStyle style = theme::action.In(textColor);
        // An empty key gives a label with no translation, for text that the program sets itself.
        key.empty() ? Value(face, "Label", style) : Text(face, key, style);
    });
    // `look` is a copy, so the radius can be set here for every pill, whatever the caller passed.
    look.radius = Box::ROUND;
    pill.Add<Box>(look);
    return pill.Add<Button>();
}

// Has no box, so only the text is seen. The minimum height still keeps it large enough to touch,
// and lets a text of several lines grow, unlike the fixed height of a pill.
Button& Link(Object& parent, std::string name, const std::string& key, Color color, Insets padding) {
    const Stack stack{.name = std::move(name),
                      .padding = padding,
                      .justify = Align::Center,
                      .wish = {.minHeight = theme::touchTarget}};
    Object& link = Column(parent, stack, [&](Object& face) {
        const TextStyle style = theme::body.In(color).Centered();
        key.empty() ? Value(face, "Label", style) : Text(face, key, style);
    });
    return link.Add<Button>();
}

}  // namespace

Button& PrimaryButton(Object& parent, std::string name, const std::string& key) {
    return Pill(parent, std::move(name), key, {.color = theme::accent}, theme::onAccent);
}

Button& SecondaryButton(Object& parent, std::string name, const std::string& key) {
    // Without a fill, only the outline is set, which is why the text takes the normal colour and
    // not the one for accents.
    return Pill(parent, std::move(name), key, {.border = theme::outline, .borderWidth = theme::lineWidth},
                theme::text);
}

Button& DangerButton(Object& parent, std::string name, const std::string& key) {
    return Pill(parent, std::move(name), key, {.color = theme::red}, theme::onAccent);
}

Button& LinkButton(Object& parent, std::string name, const std::string& key, Color color) {
    return Link(parent, std::move(name), key, color, {});
}

Button& InlineLink(Object& parent, std::string name, const std::string& key) {
    return Link(parent, std::move(name), key, theme::accent, Insets::Symmetric(theme::gap, 0));
}

Button& IconButton(Object& parent, std::string name, const std::string& icon) {
    Object& object = parent.AddChild(std::move(name));
    object.Transform().Place(anchor::CENTER, {theme::touchTarget, theme::touchTarget});
    // The size is given twice: `Place` serves a parent without a layout, the wish one that
    // arranges its children.
    Wish(object, {.width = theme::touchTarget, .height = theme::touchTarget});
    Icon(object, icon);
    return object.Add<Button>();
}

Button& CardButton(Object& parent, std::string name, const Blueprint& content) {
    const Stack stack{.name = std::move(name),
                      .padding = Insets::Symmetric(theme::cardPadding, theme::gap),
                      .spacing = theme::cardPadding,
                      .wish = {.minHeight = theme::rowHeight}};
    Object& card = Row(parent, stack, content);
    card.Add<Box>(BoxStyle{theme::card, theme::cardRadius});
    return card.Add<Button>();
}

Button& MenuRow(Object& parent, std::string name, const std::string& icon, const std::string& key) {
    return CardButton(parent, std::move(name), [&](Object& row) {
        Icon(row, icon, theme::accent);
        // The text takes the free width, which moves the forward sign to the far end.
        Wish(Text(row, key).Owner(), {.flex = 1});
        Icon(row, "forward", theme::softText);
    });
}

Object& ButtonRow(Object& parent, std::string name, const Blueprint& buttons) {
    Object& row = Row(parent, {.name = std::move(name), .spacing = theme::gap}, buttons);
    // Equal flex shares the width evenly. This reaches only the direct children that exist once
    // `buttons` has run, so a button added to the row later has to set its own wish.
    for (Object* button : row.Children()) Wish(*button, {.height = theme::buttonHeight, .flex = 1});
    return row;
}

}  // namespace scenes
