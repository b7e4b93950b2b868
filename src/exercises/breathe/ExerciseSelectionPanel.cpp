/*
 * Keeps the chosen duration and drink of a Breathe session as places in two lists, and keeps the
 * labels and pictures in step with them. A tap moves a place on by one and wraps at the end of the
 * list; drink places also pass through RestrictDrink(), which takes the user's age into account.
 * Other code reads the result through getTime() and GetSelectedDrink(). Disabling the panel keeps
 * the choices unless a reset was asked for beforehand.
 */
#include "exercises/breathe/ExerciseSelectionPanel.h"

#include "account/session/Profile.h"
#include "exercises/breathe/BreathePlan.h"
#include "exercises/choice/SubExerciseSelectionPanel.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/startup/ApplicationManager.h"

namespace exercises {
namespace {

constexpr int TEST_MINUTES = 1;

// Without a profile the age is 0, so such a user counts among the young ones.
int UserAge() {
    return Profile::instance ? Profile::instance->GetUserInfo().age : 0;
}

}  // namespace

void ExerciseSelectionPanel::OnCreate() {
    exerciseName = subExercisePanel->GetHeaderNames();
}

void ExerciseSelectionPanel::OnStart() {
    // Added at the end, so the places of the other durations do not move.
    if (ApplicationManager::instance && ApplicationManager::instance->Is1MinBreatheTimerAdded()) {
        timeToShow.push_back(TEST_MINUTES);
    }
    drinkSubScript = RestrictDrink(drinkSubScript, 1);
    UseLocalizedFont(*exerciseText);
    UseLocalizedFont(*exerciseDescriptionText);
    EnableDrinkImage(drinkSubScript);
    EnableDrinkTimer(0);
}

void ExerciseSelectionPanel::OnDisable() {
    // The request holds for one disabling only: the flag is cleared once the choices are back at
    // their start.
    if (!resetTimerAndDrink) return;
    EnableDrinkTimer(0);
    drinkSubScript = RestrictDrink(0, 1);
    EnableDrinkImage(drinkSubScript);
    resetTimerAndDrink = false;
}

// The description's key is the title's key with "Title" replaced by "Description", so both texts
// must exist under matching keys. An index outside the list throws.
void ExerciseSelectionPanel::pumpExerciseIndex(int index) {
    const std::string& key = exerciseName.at(static_cast<std::size_t>(index));
    exerciseText->SetText(Localized(key));
    exerciseDescriptionText->SetText(Localized(formats::ReplaceAll(key, "Title", "Description")));
}

void ExerciseSelectionPanel::changeDuration() {
    // With the default four durations, a tap at place 3 (15 minutes) leads to (3 + 1) % 4 = 0,
    // which is 3 minutes.
    EnableDrinkTimer((timeSubscript + 1) % static_cast<int>(timeToShow.size()));
}

void ExerciseSelectionPanel::changeDrink() {
    drinkSubScript = RestrictDrink((drinkSubScript + 1) % static_cast<int>(drinkImage.size()), 1);
    EnableDrinkImage(drinkSubScript);
}

void ExerciseSelectionPanel::reset() {
    timeSubscript = 0;
    durationText->SetText(std::to_string(timeToShow.front()) + " Min");
    drinkSubScript = RestrictDrink(0, 1);
    EnableDrinkImage(drinkSubScript);
    resetTimerAndDrink = false;
}

int ExerciseSelectionPanel::RestrictDrink(int index, int step) const {
    // The qualifier is needed: inside the class the plain name finds this two-argument member, not
    // the free function.
    return exercises::RestrictDrink(index, step, static_cast<int>(drinkImage.size()), restrictedDrinks,
                                    UserAge());
}

void ExerciseSelectionPanel::EnableDrinkImage(int index) {
    for (const stringImage& drink : drinkImage) drink.image->SetActive(false);
    const stringImage& shown = drinkImage.at(static_cast<std::size_t>(index));
    shown.image->SetActive(true);
    drinkSelectionText->SetText(Localized("UI_" + shown.imageDescription));
    selectedDrinkIndex = index;
}

void ExerciseSelectionPanel::EnableDrinkTimer(int index) {
    // Set before the label is written, because getTime() reads it: place 1 of the default list
    // gives 5 and the key "UI_5Min".
    timeSubscript = index;
    durationText->SetText(Localized(fmt::format("UI_{}Min", getTime())));
}

}  // namespace exercises
