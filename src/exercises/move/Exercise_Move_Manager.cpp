/*
 * Moves the Move exercise from stage to stage by switching backdrops and passing the chosen animal
 * to the player when the exercise stage begins. The choice is made in SelectAnimal and stays in
 * chosenAnimal, which later stages read. Once the summary is reached, the circle, its pictures and
 * the creature are hidden.
 */
#include "exercises/move/Exercise_Move_Manager.h"

#include <array>

#include "exercises/move/Exercise_Move_CircularMovingObj.h"
#include "exercises/move/Exercise_Move_MovePlayer.h"
#include "exercises/summary/ValueMapper.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/link/BKV_Manager.h"

namespace exercises {
namespace {

constexpr std::array ANIMAL_NAMES{"DANDELION", "TURTLE", "FISH"};

}  // namespace

void Exercise_Move_Manager::OnCreate() {
    // A second manager destroys itself before it touches the shared instance or builds a list.
    if (instance) return Owner().Destroy();
    instance = *this;
    animalsList = ListById(animalsListInspector, &Animal::animalID, ANIMAL_NAMES);
}

void Exercise_Move_Manager::OnFrame() {
    StagedExercise::OnFrame();
    ShowDebugDisplay();
}

SessionPlayer& Exercise_Move_Manager::Player() const {
    return *movePlayer;
}

bool Exercise_Move_Manager::OffersOneMinute() const {
    return ApplicationManager::instance->Is1MinMoveTimerAdded();
}

void Exercise_Move_Manager::SelectAnimal(int animal) {
    // The choice must be stored before the stage changes, as later stages work from it. An animal
    // that is not in the list makes the lookup throw, and the stage stays as it was.
    chosenAnimal = animalsList.at(static_cast<ANIMAL>(animal));
    ChangeSceneState(SCENESTATE::EXERCISE_SETTING);
}

void Exercise_Move_Manager::OnStageEntered(SCENESTATE stage) {
    switch (stage) {
        case SCENESTATE::EXERCISE:
            SetBackground(true);
            movePlayer->SetMovePlayer(chosenAnimal);
            break;
        // Only the black backdrop goes; the blue one stays off too, so that it does not replace
        // the game's pictures yet.
        case SCENESTATE::MOOD_SURVEY_POST: blackBG->SetActive(false); break;
        case SCENESTATE::SUMMARY: PutGameAway(); break;
        default: SetBackground(false); break;
    }
}

void Exercise_Move_Manager::SetBackground(bool isSession) {
    blueBG->SetActive(!isSession);
    blackBG->SetActive(isSession);
}

/// The pictures stay under the last survey, until it has been answered.
void Exercise_Move_Manager::PutGameAway() {
    SetBackground(false);
    Exercise_Move_CircularMovingObj& circle = *movePlayer->circularMovingObj;
    circle.Owner().SetActive(false);
    circle.imageUnder->Owner().SetActive(false);
    circle.imageToErase->Owner().SetActive(false);
    if (chosenAnimal.animalObj) chosenAnimal.animalObj->SetActive(false);
}

void Exercise_Move_Manager::ShowDebugDisplay() {
    const bool isShown = SceneState() == SCENESTATE::EXERCISE &&
                         ApplicationManager::instance->IsMoveDebugDisplayShown() &&
                         movePlayer->CurrentState() != SessionPlayer::State::NONE;
    mpDebug->Owner().SetActive(isShown);
    // Nothing is read from the headset or formatted while the display is hidden.
    if (!isShown) return;
    const BKV_Manager& link = *BKV_Manager::instance;
    mpDebug->SetText(fmt::format("Debug:\nAttention: {:.2f}\nRelaxation: {:.2f}",
                                 ValueMapper::GetMappedAttentionValue(link.GetAttention()),
                                 ValueMapper::GetMappedRelaxationValue(link.GetRelaxation())));
}

}  // namespace exercises
