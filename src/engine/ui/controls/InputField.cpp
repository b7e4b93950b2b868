/*
 * Joins a LineEditor, which holds the text and the caret, to the label, marks and keyboard that
 * the user works with. Changes to the text go through Edit, which runs them on the editor, redraws
 * with ShowText and raises onValueChanged if the text differs. Text still being composed stays out
 * of the editor and is only spliced into what the label shows. Positions are offsets either into
 * the editor's text or into the label's, which differ for a password: ToShown converts one way,
 * PositionAt the other. While the field is focused, OnFrame follows a drag, scrolls to the caret,
 * blinks it and renews the keyboard request.
 */
#include "engine/ui/controls/InputField.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "platform/Window.h"

namespace engine {
namespace {

using Step = LineEditor::Step;

constexpr std::string_view BULLET = "•";
constexpr double BLINK_PERIOD = 1.06;
constexpr double DOUBLE_CLICK_TIME = 0.4;
constexpr float DOUBLE_CLICK_DISTANCE = 12;
constexpr float REVEAL_MARGIN = 24;

platform::TextInputKind KeyboardFor(ContentType type) {
    switch (type) {
        case ContentType::Email: return platform::TextInputKind::Email;
        case ContentType::Integer: return platform::TextInputKind::Number;
        case ContentType::Password: return platform::TextInputKind::Password;
        case ContentType::Standard: break;
    }
    return platform::TextInputKind::Plain;
}

/// The usable fields that a finger could reach, in tree order.
void CollectFields(const Object& object, std::vector<InputField*>& fields) {
    // An inactive object, or one with a group that catches no touches, rules out its whole
    // subtree.
    bool reachable = object.IsActive();
    object.ForEachEnabled<AlphaGroup>([&](const AlphaGroup& group) { reachable &= group.catchesTouches; });
    if (!reachable) return;
    object.ForEachEnabled<InputField>([&](InputField& field) {
        if (field.IsUsable()) fields.push_back(&field);
    });
    for (const Object* child : object.Children()) CollectFields(*child, fields);
}

}  // namespace

void InputField::SetText(const std::string& value) {
    // Setting the same text again keeps the caret and any composition.
    if (value == Text()) return;
    composition.clear();
    Edit([&] { editor.SetText(value); });
}

void InputField::SetContentType(ContentType type) {
    editor.contentType = type;
    // Switching to or from Password changes what the label has to show, though the text stays the
    // same.
    ShowText();
}

bool InputField::IsFocused() const {
    return Ui().Focused() == this;
}

void InputField::Activate() {
    if (IsUsable()) Ui().Focus(this);
}

void InputField::Deactivate() {
    if (IsFocused()) Ui().Focus(nullptr);
}

void InputField::OnClick(const PointerEvent& event) {
    const bool isDouble = IsFocused() && lastClick && Time().realTime - lastClick->time < DOUBLE_CLICK_TIME &&
                          glm::distance(lastClick->position, event.position) < DOUBLE_CLICK_DISTANCE;
    lastClick = Click{Time().realTime, event.position};
    // The word is taken at the caret that the click before has placed, not at the new point.
    if (isDouble && composition.empty()) return Edit([&] { editor.SelectWordAt(editor.Caret()); });
    PlaceCaret(event.position, false);
    Activate();
}

bool InputField::TakesDrag(Vec2 direction) const {
    // A drag that is steeper than it is wide, or exactly diagonal, is left to the objects above,
    // such as a scroll view.
    return IsUsable() && std::abs(direction.x) > std::abs(direction.y);
}

void InputField::OnBeginDrag(const PointerEvent& event) {
    // The finger has already moved by now, so the selection is anchored where it came down.
    PlaceCaret(event.pressPosition, false);
    Activate();
}

void InputField::OnDrag(const PointerEvent& event) {
    // Only stored here; OnFrame moves the caret, also while the finger rests and sends no events.
    if (IsFocused()) dragPoint = event.position;
}

void InputField::OnFocusGained() {
    lastEditTime = Time().realTime;
    for (Object* above = Owner().Parent(); above; above = above->Parent()) {
        above->ForEachEnabled<ScrollView>(
            [&](ScrollView& view) { view.ScrollIntoView(Transform(), REVEAL_MARGIN); });
    }
    ShowText();
    onFocusChanged.Raise(true);
}

void InputField::OnFocusLost() {
    Device().window.EndTextInput();
    dragPoint.reset();
    Edit([&] {
        // A pending composition is committed, not lost. Inside Edit, it counts as a change of the
        // text before onEndEdit reports the result.
        editor.Insert(std::exchange(composition, {}));
        editor.Move(Step::End);
    });
    onFocusChanged.Raise(false);
    onEndEdit.Raise(std::string(Text()));
}

bool InputField::OnKey(const platform::KeyEvent& key) {
    if (key.key == Key::Back) {
        Deactivate();
    } else if (key.key == Key::Enter) {
        Submit();
    } else if (key.key == Key::Tab) {
        FocusNeighbour(key.shift);
    } else if (composition.empty()) {
        // While something is being composed, editing keys are swallowed without effect, as the
        // editor does not hold that text. Back, Enter and Tab still work.
        Edit([&] { ApplyEditingKey(key); });
    }
    return true;
}

void InputField::OnText(const std::string& text) {
    // The final text takes the place of the composition, so this must go first or the label would
    // show both.
    composition.clear();
    Edit([&] { editor.Insert(text); });
}

void InputField::OnComposition(const std::string& text) {
    composition = Printable(text);
    Edit([&] {
        // Composing replaces the selection as typing does, but an empty composition leaves it
        // alone.
        if (!composition.empty()) editor.EraseSelection();
    });
}

void InputField::OnCreate() {
    LabelStyle style = textLabel->Style();
    // Wrapping or fitting the size to the rectangle would defeat the sideways scrolling of a
    // single line.
    style.wraps = false;
    style.bestFit.reset();
    textLabel->SetStyle(std::move(style));
    marks = textLabel->Owner().Add<EditMarks>(*textLabel);
    // Catches up with text set before the marks existed, when ShowText does nothing.
    ShowText();
}

void InputField::OnFrame() {
    if (!IsFocused()) return;
    if (!IsUsable()) return Deactivate();
    // Each frame, so that the text keeps scrolling under a finger held beyond its edge.
    if (dragPoint) PlaceCaret(*dragPoint, true);
    ShowCaret();
}

void InputField::OnDisable() {
    KeyboardTarget::OnDisable();
    Deactivate();
}

void InputField::Edit(const std::function<void()>& change) {
    // A copy, because Text returns a reference to the string that the change is about to alter.
    const std::string before = Text();
    change();
    // Restarts the blink, so the caret stays lit during typing and movement.
    lastEditTime = Time().realTime;
    ShowText();
    // Raised last, when label and marks are up to date. Handlers get a copy, which stays as it is
    // even if one of them calls SetText.
    if (Text() != before) onValueChanged.Raise(std::string(Text()));
}

void InputField::ApplyEditingKey(const platform::KeyEvent& key) {
    switch (key.key) {
        case Key::Backspace: return editor.Erase(Step::Left);
        case Key::Delete: return editor.Erase(Step::Right);
        case Key::Left: return editor.Move(Step::Left, key.shift);
        case Key::Right: return editor.Move(Step::Right, key.shift);
        case Key::Home: return editor.Move(Step::Home, key.shift);
        case Key::End: return editor.Move(Step::End, key.shift);
        case Key::SelectAll: return editor.SelectAll();
        case Key::Paste: return editor.Insert(Device().window.ClipboardText());
        case Key::Copy:
        case Key::Cut:
            // For a password, CopySelection returns false, so Cut does not erase what it could not
            // copy.
            if (CopySelection() && key.key == Key::Cut) editor.EraseSelection();
            return;
        default: return;
    }
}

bool InputField::CopySelection() const {
    if (IsMasked() || !editor.HasSelection()) return false;
    Device().window.SetClipboardText(editor.Selection());
    return true;
}

void InputField::Submit() {
    // Goes first, so that a pending composition is part of the text that onSubmit gets.
    Deactivate();
    onSubmit.Raise(std::string(Text()));
}

void InputField::FocusNeighbour(bool backward) {
    std::vector<InputField*> fields;
    CollectFields(Owner().FindAbove<UiCanvas>()->Owner(), fields);
    if (fields.empty()) return;
    if (backward) std::ranges::reverse(fields);
    // In a reversed list the next place is the field before. The remainder wraps around: from
    // place 2 of 3 fields, (2 + 1) % 3 gives 0.
    const std::size_t place = std::ranges::find(fields, this) - fields.begin();
    InputField& next = *fields[(place + 1) % fields.size()];
    next.Activate();
    next.Edit([&] { next.editor.SelectAll(); });
}

void InputField::PlaceCaret(Vec2 point, bool selecting) {
    // With a composition in the label, its offsets would not match the editor's text.
    if (IsUsable() && composition.empty()) Edit([&] { editor.MoveTo(PositionAt(point), selecting); });
}

std::string InputField::Shown(const std::string& text) const {
    if (!IsMasked()) return text;
    std::string bullets;
    // The boundaries include both the start and the end of the text, so there is one more of them
    // than graphemes.
    for (std::size_t count = GraphemeBoundaries(text).size() - 1; count > 0; --count) bullets += BULLET;
    return bullets;
}

std::size_t InputField::PositionAt(Vec2 point) const {
    const RectTransform& rect = textLabel->Transform();
    const float x = rect.ToWorld().Inverse().Map(point).x - rect.LocalRect().x;
    const std::size_t position = textLabel->PositionAt({x, 0});
    if (!IsMasked()) return position;
    const Boundaries stops = GraphemeBoundaries(Text());
    // Each bullet takes 3 bytes and stands for one grapheme. In "aéb", with stops 0, 1, 3 and 4,
    // label offset 6 is stop 2, which is byte 3 of the text.
    return stops[std::min(position / BULLET.size(), stops.size() - 1)];
}

void InputField::ShowText() {
    if (!marks) return;
    const std::size_t caret = ToShown(editor.Caret());
    const std::string composed = Shown(composition);
    // With "abc", the caret at 1 and "xy" being composed, the label gets "axybc", the underline
    // spans 1 to 3 and the caret is shown at 3.
    textLabel->SetText(Shown(Text()).insert(caret, composed));
    if (placeholder) placeholder->SetEnabled(textLabel->Text().empty());

    shownCaret = caret + composed.size();
    marks->style = caretStyle;
    marks->selection = {ToShown(editor.SelectionBegin()), ToShown(editor.SelectionEnd())};
    marks->composition = {caret, shownCaret};
    marks->SetEnabled(IsFocused());
    if (!IsFocused()) textLabel->ScrollToStart();
}

void InputField::ShowCaret() {
    // The text may have changed since the last layout, and the scrolling and measuring below
    // depend on it.
    Ui().UpdateLayout();
    textLabel->ScrollTo(shownCaret, caretStyle.width);
    // Lit for the first 0.53 seconds after an edit, then dark for as long, and so on.
    const bool lit = std::fmod(Time().realTime - lastEditTime, BLINK_PERIOD) < BLINK_PERIOD / 2;
    marks->caret = lit && !editor.HasSelection() ? std::optional(shownCaret) : std::nullopt;
    RequestKeyboard(textLabel->CaretAt(shownCaret));
}

void InputField::RequestKeyboard(const Rect& caret) const {
    const RectTransform& rect = textLabel->Transform();
    const Rect box = rect.LocalRect();
    // The label measures down from its top, but the rectangle's y goes up. In a box from 0 to 40,
    // a caret at 5 with height 20 has its lower edge at 40 - 25 = 15.
    const Rect upward{box.x + caret.x, box.Max().y - caret.Max().y, caret.width, caret.height};
    Device().window.BeginTextInput(KeyboardFor(Type()), (CanvasToPixels() * rect.ToWorld()).Map(upward));
}

}  // namespace engine
