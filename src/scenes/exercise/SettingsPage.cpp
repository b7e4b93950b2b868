/*
 * Builds the page where a StagedExercise gets its duration and mode: a picture on top that melts
 * into the page, and a form below. The labels go into the exercise's fields for it to fill, and
 * the buttons call its methods. Back and Begin leave the page by changing the exercise's scene
 * state. BuildBackButton and BuildStepCard are open to other pages too.
 */
#include "scenes/exercise/SettingsPage.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/exercise/SessionOverlay.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using Stage = StagedExercise::SCENESTATE;

/// The room that the picture leaves below it, and the stretch over which it melts into the page.
constexpr float CONTROLS_HEIGHT = 268;
constexpr float MELT_HEIGHT = 190;
constexpr float SMALL_ICON_SIZE = 18;

Image& BuildPicture(Object& page) {
    Object& picture = Overlay(page, "Picture");
    picture.Transform().Stretch({.bottom = CONTROLS_HEIGHT});
    Overlay(picture, "Melt", [](Object& melt) {
        melt.Transform().DockBottom(MELT_HEIGHT);
        // Positions grow upwards, so this moves the fade one unit down past the picture's lower
        // edge and leaves no thin line of picture below it.
        melt.Transform().SetY(melt.Transform().Position().y - 1);
        // Starts from the page's own colour at no alpha and ends in it at full strength, which
        // hides the edge between picture and page.
        melt.Add<Box>(BoxStyle{.color = theme::backgroundTop.WithAlpha(0), .fadeTo = theme::backgroundTop});
    });
    return picture.Add<Image>(Sprite(), Image::Fit::Cover);
}

Label& Dial(Object& row, StagedExercise& exercise, const std::string& name, const std::string& icon,
            void (StagedExercise::*toggle)()) {
    const StepCard card = BuildStepCard(row, name, icon);
    // The tap calls the exercise's toggle and leaves the label alone; the new text has to come
    // from the exercise, which is given the label.
    card.button.onClick.Add(exercise, toggle);
    return card.value;
}

void BuildControls(Object& form, StagedExercise& exercise, const std::string& modeHintKey) {
    Column(form, {.name = "Words", .spacing = theme::tightGap}, [&](Object& words) {
        exercise.exercieSetting_SubExerciseTitle = Value(words, "Title", theme::title.OneLine());
        exercise.exerciseSetting_SubExerciseDescription = Value(words, "Description", theme::softBody);
    });
    Row(form, {.name = "Dials", .spacing = theme::gap}, [&](Object& row) {
        exercise.exerciseSetting_DurationLabel =
            Dial(row, exercise, "Duration", "history", &StagedExercise::ToggleDuration);
        exercise.exerciseSetting_ModeLabel =
            Dial(row, exercise, "Mode", "brain-tracker", &StagedExercise::ToggleMode);
    });
    Text(form, modeHintKey, theme::caption);
    Button& begin = PrimaryButton(form, "Begin", "Btn_Begin");
    // Added before the change of state, so that the duration is set by the time the exercise moves
    // on to the survey.
    begin.onClick.Add(exercise, &StagedExercise::SetDuration);
    begin.onClick.Add(exercise, &StagedExercise::ChangeSceneState, Stage::MOOD_SURVEY_PRE);
}

}  // namespace

Button& BuildBackButton(Object& column) {
    Object& bar = Row(column, {.name = "TopBar", .padding = Insets::All(theme::gap)}, {});
    Button& back = IconButton(bar, "Back", "back");
    back.Owner().Add<Box>(BoxStyle{theme::scrim.WithAlpha(0.45f), Box::ROUND});
    return back;
}

StepCard BuildStepCard(Object& row, const std::string& name, const std::string& icon) {
    // Cards with the same flex share the row's width equally.
    Object& card = Card(row, {.name = name, .spacing = 2 * theme::tightGap, .wish = {.flex = 1}}, {});
    Button& button = card.Add<Button>();
    Row(card, {.name = "Head", .spacing = 2 * theme::tightGap}, [&](Object& head) {
        Icon(head, icon, theme::accent, SMALL_ICON_SIZE);
        // The name doubles as part of a text key: "Mode" looks up "UI_Mode", so a new card needs a
        // text under such a key.
        Wish(Text(head, "UI_" + name, theme::caption.OneLine()).Owner(), {.flex = 1});
    });
    Object& line = Row(card, {.name = "Line"}, {});
    Label& value = Value(line, "Value", theme::cardTitle.OneLine());
    Wish(value.Owner(), {.flex = 1});
    Icon(line, "cycle", theme::softText, SMALL_ICON_SIZE);
    return {value, button};
}

Image& BuildSettingsPage(Object& canvas, StagedExercise& exercise, const std::string& modeHintKey) {
    Object& page = Overlay(canvas, "Settings");
    page.Add<InputBlocker>();
    page.Add<Box>(BoxStyle{theme::backgroundTop});
    Image& picture = BuildPicture(page);
    ContentColumn(page, [&](Object& column) {
        BuildBackButton(column).onClick.Add(exercise, &StagedExercise::ChangeSceneState, Stage::BG_SELECTION);
        Spacer(column);
        Column(column, {.name = "Form", .padding = Insets::All(theme::gutter), .spacing = theme::cardPadding},
               [&](Object& form) { BuildControls(form, exercise, modeHintKey); });
    });
    // A toast lies at the bottom of its parent. This area ends where the controls begin, so the
    // hint appears over the picture and not over the form.
    Object& aboveControls = Overlay(page, "AboveControls");
    aboveControls.Transform().Stretch({.bottom = CONTROLS_HEIGHT});
    exercise.kelviruneRequiredHint = Toast(aboveControls, "UI_KelviruneRequired");
    exercise.exerciseSetting = Panel(page, Entrance::Fade);
    return picture;
}

}  // namespace scenes
