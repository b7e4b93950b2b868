/*
 * Checks the Listen scene around the survey after a session: whether the background video keeps
 * playing, and what happens when the headband drops out. The fixture sets up the services first,
 * then loads the scene, takes the manager from its static instance and selects a scenery. The
 * tests move between stages through ChangeSceneState and let simulated time pass before they
 * check.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneDirector.h"
#include "exercises/listen/Exercise_Listen_Manager.h"
#include "exercises/session/ExerciseTracker.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/popups/PopUpPanel.h"
#include "foundation/saveddata/LocalDataSystem.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "headset/signal/ConnectionPanelRedirect.h"
#include "scenes/listen/ListenScene.h"
#include "scenes/start/Localisation.h"
#include "support/Headset.h"

namespace scenes {
namespace {

using namespace exercises;
using namespace std::chrono_literals;
using SceneState = StagedExercise::SCENESTATE;

/// The Listen scene, with the beach chosen: a scenery whose video loops.
class Listen : public testing::Test, public support::Stage {
protected:
    Listen() {
        Add<TextHandler>(SetUpLocalisation);
        Add<ApplicationManager>();
        support::AddHeadsetLink(*this);
        Add<LocalDataSystem>([](auto& data) { data.password = "secret"; });
        // The connection manager and the tracker are added before the scene is loaded and used
        // after it, so they have to survive the load.
        Scenes().KeepAcrossScenes(Add<KelviruneConnectionManager>().Owner());
        Scenes().KeepAcrossScenes(Add<ExerciseTracker>().Owner());
        Add<ConnectionPanelRedirect>();
        // An empty main menu is enough: a jump to it would show in the name of the active scene.
        Scenes().Register("MainMenuScene", [](Object&) {});
        Scenes().Register("ListenScene", BuildListenScene);
        Scenes().Load("ListenScene");
        Run(1s);
        listen = Exercise_Listen_Manager::instance;
        listen->SelectScenery(static_cast<int>(SCENERY::A_DAY_AT_THE_BEACH));
        Run(1s);
    }

    using support::Stage::Run;

    Ref<Exercise_Listen_Manager> listen;
};

TEST_F(Listen, TheSceneryRunsOnUnderTheLastSurveyButWaitsWithTheSettings) {
    EXPECT_FALSE(listen->bgVideoPlayer->IsPlaying());
    for (const auto& [stage, moves] :
         {std::pair{SceneState::MOOD_SURVEY_POST, true}, {SceneState::EXERCISE_SETTING, false}}) {
        SCOPED_TRACE(static_cast<int>(stage));
        // Started anew in each round, so a video that stands still afterwards was stopped by the
        // change of stage.
        listen->bgVideoPlayer->Play();
        listen->ChangeSceneState(stage);
        Step();
        EXPECT_EQ(listen->bgVideoPlayer->IsPlaying(), moves);
    }
}

TEST_F(Listen, AHeadbandLostInTheLastSurveyOnlyTellsAndTheSurveyStays) {
    ExerciseTracker::instance->StartExerciseEvent("Listen", "Listen1_Title", 1);
    // The session is already complete when the connection breaks, so the loss has nothing left to
    // interrupt.
    ExerciseTracker::instance->CompleteSession();
    listen->ChangeSceneState(SceneState::MOOD_SURVEY_POST);
    Run(1s);
    KelviruneConnectionManager::instance->e_OnConnectBroken.Raise();
    Run(1s);
    const PopUpPanel& popUp = *PopUpPanel::instance;
    ASSERT_TRUE(popUp.GetPopupStatus());
    popUp.okButton->onClick.Raise();
    Run(1s);
    // Confirming the popup must close it without leaving for the main menu, and the survey must
    // still be open.
    ASSERT_EQ(Scenes().ActiveScene(), "ListenScene");
    EXPECT_FALSE(popUp.GetPopupStatus());
    EXPECT_TRUE(listen->moodSurvey->Owner().IsActive());
}

}  // namespace
}  // namespace scenes
