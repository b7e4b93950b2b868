/*
 * Builds the page where a duration and a drink are chosen, and the drink pictures shown in the
 * dial's place. The builders store what they create in the controller or in the selection panel,
 * and clicks call back into those two. `BuildSetUpPage` has to run before `BuildDrinks`, which
 * reaches the panel through the controller.
 */
#include "engine/ui/graphics/Box.h"
#include "exercises/breathe/ExerciseSelectionPanel.h"
#include "formats/Text.h"
#include "scenes/breathe/BreatheParts.h"
#include "scenes/exercise/SettingsPage.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float DRINK_SIZE = 150;
constexpr float PROMPT_WIDTH = 220;

void BuildControls(Object& form, BreathingExerciseController& breathe, ExerciseSelectionPanel& setUp) {
    Column(form, {.name = "Words", .spacing = theme::tightGap}, [&](Object& words) {
        setUp.exerciseText = Value(words, "Title", theme::title.OneLine());
        setUp.exerciseDescriptionText = Value(words, "Description", theme::softBody);
    });
    Row(form, {.name = "Choices", .spacing = theme::gap}, [&](Object& row) {
        // `StepCard` gives access to the card's button and value label, so the panel gets both the
        // click and the label that it has to rewrite.
        const StepCard duration = BuildStepCard(row, "Duration", "history");
        duration.button.onClick.Add(setUp, &ExerciseSelectionPanel::changeDuration);
        setUp.durationText = duration.value;
        const StepCard drink = BuildStepCard(row, "Drink", "drop");
        drink.button.onClick.Add(setUp, &ExerciseSelectionPanel::changeDrink);
        setUp.drinkSelectionText = drink.value;
    });
    // Begin leads to the mood survey first, not straight into the breathing.
    Button& begin = PrimaryButton(form, "Begin", "Btn_Begin");
    begin.onClick.Add(breathe, &BreathingExerciseController::StartMoodSurvey);
    breathe.startButton = begin;
}

}  // namespace

void BuildSetUpPage(Object& canvas, BreathingExerciseController& breathe) {
    Object& page = Overlay(canvas, "SetUp");
    page.Add<InputBlocker>();
    page.Add<Box>(BoxStyle{theme::backgroundTop.WithAlpha(0)});
    auto& setUp = page.Add<ExerciseSelectionPanel>();
    breathe.exerciseSelectionPanel = setUp;
    BuildRing(page);
    Label& prompt = Text(page, "Breathe_ChooseDrink", theme::heading.Centered());
    // The prompt is as high as a drink picture and sits in the same spot.
    AtDial(prompt.Owner(), {PROMPT_WIDTH, DRINK_SIZE});
    breathe.startChooseDrink = prompt.Owner();
    ContentColumn(page, [&](Object& column) {
        BuildBackButton(column).onClick.Add(breathe, &BreathingExerciseController::goBackToSubExercise);
        Spacer(column);
        Column(column, {.name = "Form", .padding = Insets::All(theme::gutter), .spacing = theme::cardPadding},
               [&](Object& form) { BuildControls(form, breathe, setUp); });
    });
    Panel(page, Entrance::Fade);
}

Object& BuildRing(Object& parent) {
    constexpr Color RING = theme::outline.WithAlpha(0.6f);
    Object& ring = parent.AddChild("Ring");
    AtDial(ring, Vec2(DIAL_SIZE));
    ring.Add<Box>(BoxStyle{.radius = Box::ROUND, .border = RING, .borderWidth = theme::lineWidth});
    return ring;
}

void BuildDrinks(Object& canvas, BreathingExerciseController& breathe) {
    Object& drinks = Overlay(canvas, "Drinks");
    AtDial(drinks, Vec2(DRINK_SIZE));
    // The pictures share one size and one place, so they lie on top of each other.
    for (const char* name : DRINKS) {
        Image& picture = Picture(drinks, "breathe/drinks/" + formats::ToLower(name), Vec2(DRINK_SIZE));
        // The entry keeps the name as `DRINKS` spells it, while the file path uses it in lower
        // case.
        breathe.exerciseSelectionPanel->drinkImage.push_back({name, picture.Owner()});
    }
    // One group over all the pictures lets the controller fade them together.
    breathe.drinksParent = drinks.Add<AlphaGroup>();
    drinks.SetActive(false);
}

}  // namespace scenes
