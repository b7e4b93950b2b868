/*
 * Lays a hint card above two named progress bars and hands the working parts to the ExerciseMenu.
 * The builders run from the outside in and write the fills, the card's alpha group and the third
 * hint into the menu's fields as they go. A tap on the bars calls back into the menu.
 */
#include "scenes/exercise/SessionBars.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using exercises::ExerciseMenu;

// Also the width of the whole group, so a notch placed by this length sits at the right share of
// the bar.
constexpr float BAR_LENGTH = ExerciseMenu::valueUISizeDeltaX;
constexpr float KNOB_SIZE = 16;
constexpr Vec2 NOTCH_SIZE{2, 14};
constexpr Color TRACK = theme::text.WithAlpha(0.22f);
constexpr TextStyle BAR_NAME = TextStyle{13, FontWeight::SemiBold, theme::text}.OneLine();

/// A notch marks the fill from which the bar is bright.
Image& Bar(Object& bars, const std::string& key, Color color, float goodFrom) {
    Text(bars, key, BAR_NAME);
    Image& fill = ProgressBar(bars);
    fill.color = color;
    fill.Owner().Add<AlphaGroup>();

    Object& track = *fill.Owner().Parent();
    track.Get<Image>().color = TRACK;
    Object& notch = track.AddChild("Notch");
    // Half the notch's width comes off so that its middle marks the threshold: on a bar 200 long
    // with goodFrom 0.6, the left edge lies at 120 - 1 = 119.
    notch.Transform().Place(anchor::LEFT, NOTCH_SIZE, {BAR_LENGTH * goodFrom - NOTCH_SIZE.x / 2, 0});
    notch.Add<Box>(BoxStyle{theme::text.WithAlpha(0.45f), Box::ROUND});
    // Puts the notch before the fill among the track's children, so the fill is drawn over it.
    notch.SetSiblingIndex(0);

    Object& knob = fill.Owner().AddChild("Knob");
    knob.Transform().Place(anchor::LEFT, {KNOB_SIZE, KNOB_SIZE});
    knob.Transform().SetPivot(anchor::CENTER);
    knob.Add<Box>(BoxStyle{theme::text, Box::ROUND});
    return fill;
}

void Hint(Object& card, const std::string& key, Color color) {
    Row(card, {.name = "Hint", .spacing = theme::gap}, [&](Object& row) {
        Icon(row, "bullet", color);
        Wish(Text(row, key, theme::cardText).Owner(), {.flex = 1});
    });
}

void BuildHints(Object& parent, ExerciseMenu& menu) {
    Object& hints = Card(parent, {.name = "BarHints", .spacing = theme::gap}, [&](Object& card) {
        Hint(card, "UI_FocusBarHint", theme::attention);
        Hint(card, "UI_RelaxationBarHint", theme::relaxation);
        menu.thirdFactorHint = Value(card, "ThirdFactor", theme::caption.Centered());
        menu.thirdFactorHint->Owner().SetActive(false);
    });
    menu.uiBarHints = hints.Add<AlphaGroup>();
    // Hidden by alpha while the object stays active, so the card keeps its room above the bars.
    menu.uiBarHints->SetAlpha(0);
}

}  // namespace

void BuildSessionBars(Object& column, ExerciseMenu& menu) {
    // The hints lie above the place of the instructions' skip button.
    constexpr float ROOM_BELOW_HINTS = 84;
    const Stack group{.name = "BrainValues",
                      .spacing = ROOM_BELOW_HINTS,
                      .wish = {.width = BAR_LENGTH, .align = Align::Center}};
    menu.brainValueUI = Column(column, group, [&](Object& values) {
        BuildHints(values, menu);
        Object& bars = Column(values, {.name = "Bars", .spacing = 2 * theme::tightGap}, [&](Object& stack) {
            menu.focusValueUI =
                Bar(stack, "UI_FocusBar", theme::attention, ExerciseMenu::BRAINVALUE_GOOD_ATT_THRESHOLD);
            // An empty item makes the stack's spacing count twice here, which sets the two bars
            // further apart than a name and its bar.
            Gap(stack, 0);
            menu.relaxationValueUI =
                Bar(stack, "UI_RelaxationBar", theme::relaxation, ExerciseMenu::SHIFTED_REL_THRESHOLD);
        });
        bars.Add<Button>().onClick.Add(menu, &ExerciseMenu::ShowUIBarHints);
    });
}

}  // namespace scenes
