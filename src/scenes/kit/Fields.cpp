/*
 * Builds the form controls of the kit: text, email and password fields, pickers, check boxes and
 * choice pills. Text fields and pickers share a shape: Labelled makes a column with an optional
 * caption, Frame puts an outlined row into it, and the control's component goes onto that row.
 * What is returned is the component, so the owner of an InputField is its frame, and the labelled
 * column is the parent of that. EnterLeadsOn comes last, once the fields and their button exist.
 */
#include "scenes/kit/Fields.h"

#include "engine/ui/graphics/Box.h"
#include "foundation/widgets/InputFieldResetter.h"
#include "foundation/widgets/PasswordReveal.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

constexpr float FIELD_RADIUS = 14;
constexpr float LABEL_GAP = 6;
// Room for six and a half of the rows that Picker makes, each a touchTarget high.
constexpr float LIST_HEIGHT = 6.5f * theme::touchTarget;
constexpr float TICK_BOX_SIZE = 26;
constexpr float TICK_BOX_RADIUS = 8;
constexpr float TICK_SIZE = 16;
constexpr std::size_t CHARACTER_LIMIT = 128;

constexpr BoxStyle FIELD_LOOK{
    .color = theme::card, .radius = FIELD_RADIUS, .border = theme::outline, .borderWidth = theme::lineWidth};

// The suffix keeps the plain name free for the object inside: a field named "Login" is a frame
// "Login" within a column "LoginField".
Object& Labelled(Object& parent, const std::string& name, const std::string& labelKey) {
    return Column(parent, {.name = name + "Field", .spacing = LABEL_GAP}, [&](Object& column) {
        if (!labelKey.empty()) Text(column, labelKey, theme::caption);
    });
}

/// The outlined row in which a value stands.
Object& Frame(Object& parent, std::string name, float rightPadding) {
    const Stack stack{.name = std::move(name),
                      .padding = {.left = theme::cardPadding, .right = rightPadding},
                      .spacing = theme::tightGap,
                      .wish = {.height = theme::buttonHeight}};
    return Row(parent, stack, [](Object& row) { row.Add<Box>(FIELD_LOOK); });
}

InputField& Field(Object& parent, const std::string& name, const FieldLook& look, float rightPadding) {
    Object& frame = Frame(Labelled(parent, name, look.label), name, rightPadding);
    // This child has no layout group, so the placeholder and the typed text share the same room.
    // Added straight to the frame, they would stand side by side in its row.
    Object& line = Wish(frame.AddChild("Line"), {.height = theme::touchTarget, .flex = 1});

    auto& field = frame.Add<InputField>();
    if (!look.placeholder.empty())
        field.placeholder = Text(line, look.placeholder, theme::softBody.OneLine());
    field.textLabel = Value(line, "Text");
    field.caretStyle = {.color = theme::accent, .selection = theme::accent.WithAlpha(0.3f)};
    field.SetContentType(look.type);
    field.SetCharacterLimit(CHARACTER_LIMIT);
    // Frame has already added the box, which the capture by reference relies on. When the focus
    // goes, the border returns to the outline colour that FIELD_LOOK gave it.
    field.onFocusChanged.Add(frame, [&box = frame.Get<Box>()](bool focused) {
        box.border = focused ? theme::accent : theme::outline;
    });
    return field;
}

/// Placed by hand: a layout group would measure the text of every row, however far down the list.
void ListRow(Object& row, const std::string& text, bool chosen) {
    Label& label = Value(row, "Label", theme::body.In(chosen ? theme::accent : theme::text).OneLine());
    label.SetText(text);
    // The right inset is the same with or without the tick, so a text has equal room in a chosen
    // row and in the others.
    label.Transform().Stretch({.left = theme::cardPadding, .right = theme::touchTarget});
    if (!chosen) return;
    // Icon centres its picture, so it is placed a second time here, at the right edge and a gap
    // inwards.
    Icon(row, "check", theme::accent)
        .Transform()
        .Place(anchor::RIGHT, Vec2(theme::iconSize), {-theme::gap, 0});
}

void ChoicePill(Object& row, const Choice& choice) {
    Object& pill = Wish(row.AddChild(choice.name), {.height = theme::buttonHeight, .flex = 1});
    pill.Add<Box>(FIELD_LOOK).radius = Box::ROUND;
    // Tint, border and tick sit together in one overlay, so the toggle has a single object to use
    // as its checkmark.
    Object& on = Overlay(pill, "On", [](Object& mark) {
        mark.Add<Box>(BoxStyle{.color = theme::accent.WithAlpha(0.16f),
                               .radius = Box::ROUND,
                               .border = theme::accent,
                               .borderWidth = theme::lineWidth});
        Icon(mark, "tick", theme::accent, TICK_SIZE)
            .Transform()
            .Place(anchor::LEFT, {TICK_SIZE, TICK_SIZE}, {theme::cardPadding, 0});
    });
    // The tick stands only on the left, but the inset is equal on both sides, which keeps the
    // text's area in the middle of the pill.
    Text(pill, choice.key, theme::action).Transform().Stretch(Insets::Symmetric(2 * theme::cardPadding, 0));
    pill.Add<Toggle>().checkmark = on;
}

}  // namespace

InputField& TextField(Object& parent, std::string name, const FieldLook& look) {
    return Field(parent, name, look, theme::cardPadding);
}

InputField& EmailField(Object& parent, std::string name) {
    return TextField(parent, std::move(name), {"UI_Email", "UI_EmailExample", ContentType::Email});
}

InputField& PasswordField(Object& parent, std::string name, const FieldLook& look, bool kept) {
    InputField& field = Field(parent, name, look, theme::tightGap);
    // Field has already applied the type from the look. This call comes after it, so a type set in
    // the look has no effect on a password field.
    field.SetContentType(ContentType::Password);
    if (!kept) field.Owner().Add<InputFieldResetter>();

    // The field's owner is the frame, which is a row, so the eye takes its place after the line,
    // whose flex fills the rest of the width.
    Button& eye = IconButton(field.Owner(), "Reveal", "eye");
    auto& reveal = eye.Owner().Add<PasswordReveal>();
    reveal.passwordField = field;
    reveal.eyeImage = eye.Owner().FindBelow<Image>();
    reveal.eyeImage->color = theme::softText;
    // The picture that IconButton loaded is kept as the one for revealing, so only its counterpart
    // has to be loaded. The image must be found before this line and the one above, which both
    // read through it.
    reveal.spriteReveal = reveal.eyeImage->sprite;
    reveal.spriteHide = LoadSprite("icons/eye-off");
    eye.onClick.Add(reveal, &PasswordReveal::TogglePasswordDisplay);
    return field;
}

// Links each field to the one after it. With three fields, the first activates the second, the
// second activates the third, and the third presses the button. A single field skips the loop and
// leads straight to the button. The list must hold at least one field, because back() needs an
// element. Each call adds listeners, so call it once for a form.
void EnterLeadsOn(const std::vector<Ref<InputField>>& fields, Button& button) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        fields[i - 1]->onSubmit.Add(*fields[i], &InputField::Activate);
    }
    fields.back()->onSubmit.Add(button, &Button::OnClick, PointerEvent{});
}

DropDown& Picker(Object& parent, std::string name, const std::string& labelKey) {
    Object& column = Labelled(parent, name, labelKey);
    // Flex counts along the parent's direction: in a row it shares out the width, while in a
    // column it would stretch the picker downwards, so there it is left out. The parent is
    // expected to have a layout group.
    if (parent.Get<LayoutGroup>().Direction() == Axis::Horizontal) Wish(column, {.flex = 1});
    // Labelled has already read the name, so it can be moved from here but not earlier.
    Object& frame = Frame(column, std::move(name), theme::gap);

    auto& picker = frame.Add<DropDown>();
    picker.caption = Value(frame, "Caption", theme::body.OneLine());
    Wish(picker.caption->Owner(), {.flex = 1});
    Icon(frame, "down", theme::softText);
    picker.list = {
        .backdrop = [](Object& screen) { screen.Add<Box>(BoxStyle{theme::scrim.WithAlpha(0.4f)}); },
        .panel = [](Object& panel) { panel.Add<Box>(FIELD_LOOK); },
        .row = ListRow,
        .rowHeight = theme::touchTarget,
        .maxHeight = LIST_HEIGHT,
        .cornerRadius = FIELD_RADIUS,
        .gap = LABEL_GAP};
    return picker;
}

Toggle& CheckBox(Object& parent, std::string name, const std::string& key) {
    // A minimum height and not a fixed one, so a text that needs several lines can make the row
    // taller.
    const Stack stack{
        .name = std::move(name), .spacing = theme::gap, .wish = {.minHeight = theme::touchTarget}};
    Object& row = Row(parent, stack, {});
    Object& box = Wish(row.AddChild("Box"), {.width = TICK_BOX_SIZE, .height = TICK_BOX_SIZE});
    box.Add<Box>(
        BoxStyle{.radius = TICK_BOX_RADIUS, .border = theme::softText, .borderWidth = theme::lineWidth});
    Wish(Text(row, key).Owner(), {.flex = 1});

    // The toggle goes onto the row and not onto the box, so the box and its text belong to one
    // control.
    auto& toggle = row.Add<Toggle>();
    toggle.checkmark = box.AddChild("On", [](Object& on) {
        on.Add<Box>(BoxStyle{theme::accent, TICK_BOX_RADIUS});
        Icon(on, "tick", theme::onAccent, TICK_SIZE);
    });
    return toggle;
}

ToggleGroup& ChoicePills(Object& parent, std::string name, const std::string& labelKey,
                         const std::vector<Choice>& choices) {
    Object& pills =
        Row(Labelled(parent, name, labelKey), {.name = name, .spacing = theme::gap}, [&](Object& row) {
            for (const Choice& choice : choices) ChoicePill(row, choice);
        });
    // The group goes onto the row that holds the pills, after their toggles have been made.
    return pills.Add<ToggleGroup>();
}

}  // namespace scenes
