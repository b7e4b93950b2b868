/*
 * Assembles whole screens from the smaller parts of the kit. Page lays a backdrop and a content
 * column over its parent, and Splash and SubPage fill that column, while Dialog centres a card on
 * a dimmed screen. SubPage and Dialog both end with Panel, which hides the object and sets its
 * transitions, so the caller has to show them. Within a page, the order in which TopBar, StepBar,
 * PageBody and PageFooter are added is their order from top to bottom.
 */
#include "scenes/kit/Pages.h"

#include "engine/ui/UiCanvas.h"
#include "engine/ui/graphics/Box.h"
#include "foundation/fitting/StatusBarHandler.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

constexpr float HILLS_HEIGHT = 150;
constexpr float STROKE_HEIGHT = 4;
constexpr float DIALOG_WIDTH = 360;

}  // namespace

void KeepClearOfBars(Object& object) {
    auto& handler = object.Add<StatusBarHandler>();
    handler.rt = object.Transform();
    handler.padBottom = true;
}

Object& Canvas(Object& scene, Sheet sheet, const Blueprint& content) {
    return scene.AddChild("Canvas", [&](Object& canvas) {
        // The enum's number is passed on as it is, so the values must keep rising from back to
        // front: PopUps at 100 stays ahead of Download at 50.
        canvas.Add<UiCanvas>(static_cast<int>(sheet));
        // Called without a check, unlike the content of a Column, so it has to be set.
        content(canvas);
    });
}

UIObject& Panel(Object& object, Entrance entrance) {
    // Switched off first, so the object is already inactive while the panel is added and set up.
    object.SetActive(false);
    auto& panel = object.Add<UIObject>();
    const bool slides = entrance == Entrance::Slide;
    panel.onEnableTransition = panel.onDisableTransition = {slides ? UIObject::Transition::APPEARFROMRIGHT
                                                                   : UIObject::Transition::FADE};
    panel.onEnableTransitionDuration = panel.onDisableTransitionDuration = theme::transitionSeconds;
    panel.transitionAnimCurve = slides ? EaseOut : EaseInOut;
    panel.takesTapsWhileShowing = false;
    return panel;
}

void Backdrop(Object& object) {
    object.Add<Box>(BoxStyle{.color = theme::backgroundTop, .fadeTo = theme::backgroundBottom});
    Overlay(object, "Hills", [](Object& hills) {
        hills.Transform().DockBottom(HILLS_HEIGHT);
        hills.Add<Image>(LoadSprite("brand/hills"), Image::Fit::Stretch);
    });
}

Object& ContentColumn(Object& object, const Blueprint& content) {
    // Two columns are needed. The outer one covers the object and takes the insets for the bars,
    // and the inner one has the readable width and fills the height that remains. KeepClearOfBars
    // serves as the outer one's blueprint.
    Object& safeArea = Column(object, {.name = "SafeArea", .wish = {.ignored = true}}, KeepClearOfBars);
    return Column(safeArea, {.name = "Column", .wish = {.width = theme::contentWidth, .flex = 1}}, content);
}

Object& Page(Object& parent, std::string name, const Blueprint& content) {
    return Overlay(parent, std::move(name), [&](Object& page) {
        page.Add<InputBlocker>();
        Backdrop(page);
        ContentColumn(page, content);
    });
}

Object& Splash(Object& parent, std::string name, const Blueprint& footer) {
    // High enough to show above a pop-up.
    constexpr float ROOM_BELOW_LOGO = 9;
    return Page(parent, std::move(name), [&](Object& page) {
        // The two spacers split the room that is left 1 to 9: of 500 units, 50 go above the logo
        // and 450 below it. The footer has a fixed height, so what it holds does not change the
        // split and the logo does not move.
        Spacer(page);
        Logo(page);
        Spacer(page, ROOM_BELOW_LOGO);
        Column(page, {.name = "Footer", .wish = {.height = theme::touchTarget}}, footer);
    });
}

UIObject& SubPage(Object& parent, std::string name, const std::string& titleKey, const Blueprint& content) {
    // The button is made inside the page's blueprint, but the panel that it closes exists only
    // afterwards, so the pointer carries it out. This relies on Page running the blueprint before
    // it returns.
    Button* back = nullptr;
    Object& page = Page(parent, std::move(name), [&](Object& column) {
        back = &TopBar(column, titleKey);
        content(column);
    });
    UIObject& panel = Panel(page, Entrance::Slide);
    // Going back deactivates the panel and does not destroy it, so the same page can be shown
    // again.
    back->onClick.Add(panel, &UIObject::SetActiveOnClick, false);
    return panel;
}

UIObject& Dialog(Object& parent, std::string name, const Blueprint& content) {
    const Stack screen{.name = std::move(name),
                       .padding = Insets::All(theme::gutter),
                       .justify = Align::Center,
                       .wish = {.ignored = true}};
    const Stack card{.name = "Card",
                     .padding = Insets::All(theme::gutter),
                     .spacing = theme::cardPadding,
                     .wish = {.width = DIALOG_WIDTH}};
    Object& dialog = Column(parent, screen, [&](Object& object) { Card(object, card, content); });
    // The scrim and the blocker go onto the outer column and not onto the card, so they also cover
    // the screen around it.
    dialog.Add<Box>(BoxStyle{theme::scrim});
    dialog.Add<InputBlocker>();
    UIObject& panel = Panel(dialog, Entrance::Fade);
    // Must follow the call to Panel, which sets this to false.
    panel.takesTapsWhileShowing = true;
    return panel;
}

Button& TopBar(Object& page, const std::string& titleKey) {
    Object& bar = Row(page, {.name = "TopBar", .padding = Insets::All(theme::gap)}, {});
    // In a slot, so that the title stays in the middle while the button is hidden.
    Object& slot = Wish(bar.AddChild("Slot"), {.width = theme::touchTarget, .height = theme::touchTarget});
    Button& back = IconButton(slot, "Back", "back");
    Wish(Text(bar, titleKey, theme::heading.Centered().OneLine()).Owner(), {.flex = 1});
    // An empty child as wide as the slot on the left. Without it, the title would be centred in
    // the remaining width and sit half a touchTarget too far to the right.
    Wish(bar.AddChild("Balance"), {.width = theme::touchTarget});
    return back;
}

void StepBar(Object& page, int step, int stepCount) {
    const Insets padding{theme::gutter, theme::gutter, 0, theme::gutter};
    Row(page, {.name = "StepBar", .padding = padding, .spacing = 2 * theme::tightGap}, [&](Object& bar) {
        // With step 2 of 4, strokes 1 and 2 are lit and 3 and 4 keep the outline colour. A step of
        // 0 lights none, and a step beyond the count lights them all.
        for (int i = 1; i <= stepCount; ++i) {
            Wish(bar.AddChild("Stroke"), {.height = STROKE_HEIGHT, .flex = 1})
                .Add<Box>(BoxStyle{i <= step ? theme::accent : theme::outline, Box::ROUND});
        }
    });
}

Object& PageBody(Object& page, const Blueprint& content) {
    const Insets padding{theme::gutter, theme::gutter, theme::tightGap, theme::gutter};
    // No wish is given, so ScrollColumn falls back to flex 1. The body thus takes the height that
    // the other parts of the page leave, which pushes a footer to the bottom.
    return ScrollColumn(page, {.name = "Body", .padding = padding, .spacing = theme::gap}, content);
}

Object& PageFooter(Object& page, const Blueprint& content) {
    const Insets padding{theme::gutter, theme::gutter, theme::gap, theme::gutter};
    return Column(page, {.name = "Footer", .padding = padding, .spacing = theme::gap}, content);
}

}  // namespace scenes
