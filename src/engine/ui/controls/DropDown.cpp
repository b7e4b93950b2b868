/*
 * Opens the options as a separate canvas with the highest sorting order, and destroys that canvas
 * on closing. `sheet` is the state: it is set while the list is open. A choice, a tap outside the
 * rows, the back key, a lost focus, or a drop-down that can no longer be used all end in `Close`,
 * which may be called at any time.
 */
#include "engine/ui/controls/DropDown.h"

#include <algorithm>
#include <limits>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Mask.h"

namespace engine {
namespace {

/// Covers the screen behind an open list and holds the keyboard, so that a tap or the back key closes it.
class Dismisser : public KeyboardTarget {
public:
    // The press fade would dim the whole list, which lies below this object; 1 turns it off.
    explicit Dismisser(DropDown& dropDown) : dropDown(dropDown) { pressedOpacity = 1; }

    void OnClick(const PointerEvent&) override { dropDown->Close(); }
    void OnFocusGained() override {}
    void OnFocusLost() override { dropDown->Close(); }
    void OnText(const std::string&) override {}
    void OnComposition(const std::string&) override {}

    bool OnKey(const platform::KeyEvent& key) override {
        if (key.key == platform::Key::Back) dropDown->Close();
        // Reports each key as used, whether or not it closed the list.
        return true;
    }

private:
    Ref<DropDown> dropDown;
};

/// Keeps a row from being painted, and so its text from being shaped, while it is scrolled away.
class SkipOutOfView : public Component, public PaintEffect {
public:
    void Apply(Painter& painter) const override {
        // The clip goes on a copy, so that a row in view is not itself cut to its bounds.
        Painter probe = painter;
        probe.ClipTo(probe.Bounds());
        if (!probe.LeavesMarks()) painter.Fade(0);
    }
};

}  // namespace

void DropDown::SetOptions(std::vector<std::string> texts) {
    // The rows of an open list hold the old texts and indices.
    Close();
    options = std::move(texts);
    value = 0;
    ShowCaption();
}

void DropDown::SetValue(int index) {
    // The lower bound is applied last, so that an empty list gives 0 and not -1. With three
    // options, 7 becomes 2.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (std::exchange(value, index) == index) return;
    ShowCaption();
    onValueChanged.Raise(index);
}

void DropDown::Open() {
    if (IsOpen() || !IsUsable() || options.empty()) return;
    // The list is placed from the field's rectangle, which must be up to date.
    Ui().UpdateLayout();
    // The list goes beside the canvas that holds the drop-down, not inside it, since canvases do
    // not nest.
    Object& scene = *Owner().FindAbove<UiCanvas>()->Owner().Parent();
    sheet = scene.AddChild("DropDownList", [this](Object& object) {
        object.Add<UiCanvas>(std::numeric_limits<int>::max());
        object.Add<Dismisser>(*this);
        object.AddChild("Backdrop", list.backdrop);
        panel = object.AddChild("Panel", std::bind_front(&DropDown::BuildPanel, this)).Transform();
    });
    Ui().Focus(&sheet->Get<Dismisser>());

    ScrollView& view = *sheet->FindBelow<ScrollView>();
    // The space above and below a row in the middle: 80 for a panel 200 high with rows of 40.
    const float centringMargin = (panel->Size().y - list.rowHeight) / 2;
    // Rows are added in the order of the options, so the child's index is the option's.
    view.ScrollIntoView(view.content->Owner().Child(value).Transform(), centringMargin);
}

void DropDown::Close() {
    // `sheet` is emptied first because taking the focus away below calls `Close` again through the
    // dismisser; that second call then finds nothing to do.
    const Ref<Object> closing = std::exchange(sheet, nullptr);
    if (!closing) return;
    // If the focus has already gone to another target, it stays there.
    if (Ui().Focused() == closing->Find<Dismisser>()) Ui().Focus(nullptr);
    closing->Destroy();
}

void DropDown::OnFrame() {
    if (!IsOpen()) return;
    if (!IsUsable()) return Close();
    const Rect rect = ListRect();
    // Placed anew each frame, so the list follows a field that moves or a screen that changes
    // size.
    panel->Place(anchor::BOTTOM_LEFT, rect.Size(), rect.Min());
}

void DropDown::OnDisable() {
    Control::OnDisable();
    Close();
}

void DropDown::ShowCaption() {
    if (caption) caption->SetText(ChosenText());
}

void DropDown::Choose(int index) {
    // Closes first, so that those told of the new value find the list shut.
    Close();
    SetValue(index);
}

Rect DropDown::ListRect() const {
    const Rect field = Transform().WorldRect();
    const float wanted = std::min(RowsHeight(), list.maxHeight);
    // One gap lies between field and list, the other between list and screen edge.
    const float below = field.y - 2 * list.gap;
    const float above = CanvasSize().y - field.Max().y - 2 * list.gap;
    // Opens downward if the list fits there, or if there is at least as much room as above. Take a
    // wanted height of 300, a gap of 10, a canvas 720 high and a field 40 high. With the field at
    // y = 100 there is 80 below and 560 above, so it opens upward, from y = 150. At y = 400 there
    // is 380 below, so it opens downward, from y = 90.
    const bool opensDown = below >= std::min(wanted, above);
    const float height = std::min(wanted, opensDown ? below : above);
    return {field.x, opensDown ? field.y - list.gap - height : field.Max().y + list.gap, field.width, height};
}

void DropDown::BuildPanel(Object& object) {
    const Rect rect = ListRect();
    object.Transform().Place(anchor::BOTTOM_LEFT, rect.Size(), rect.Min());
    if (list.panel) list.panel(object);

    Object& viewport = object.AddChild("Viewport");
    viewport.Add<Mask>(list.cornerRadius);
    Object& rows = viewport.AddChild("Rows");
    // The content gets the height of all the rows, while the viewport may be lower; the difference
    // is what scrolls.
    rows.Transform().DockTop(RowsHeight());
    viewport.Add<ScrollView>().content = rows.Transform();
    for (int i = 0; i < std::ssize(options); ++i) BuildRow(rows.AddChild("Option"), i);
}

void DropDown::BuildRow(Object& row, int index) {
    row.Transform().DockTop(list.rowHeight);
    // y points upward, so later rows have lower positions: with rows of 40, index 2 lies at -80.
    row.Transform().SetY(-index * list.rowHeight);
    row.Add<SkipOutOfView>();
    row.Add<Button>().onClick.Add(*this, &DropDown::Choose, index);
    list.row(row, options[index], index == value);
}

}  // namespace engine
