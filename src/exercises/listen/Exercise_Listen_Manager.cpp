/*
 * Runs the listening exercise on top of the stages of `StagedExercise`. Choosing a scenery sets
 * the background and, after a short pause, opens the settings; entering the exercise stage then
 * fills in the sequence names, starts the video and hands the scenery to the music player.
 * `chosenScenery` carries the choice between these steps, so a scenery must be selected before a
 * session starts. Losing the headset puts the mode back to constant.
 */
#include "exercises/listen/Exercise_Listen_Manager.h"

#include <array>

#include "exercises/listen/Exercise_Listen_MusicPlayer.h"
#include "formats/Text.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/link/BKV_Manager.h"
#include "headset/signal/ConnectionPanelRedirect.h"

namespace exercises {
namespace {

// The "@" gives way to whole minutes: a session of 600 seconds asks for "Static_Binaural_10Min".
constexpr const char* STATIC_BINAURAL_BEATS_SEQUENCENAME = "Static_Binaural_@Min";
constexpr std::array SCENERY_NAMES{"A_DAY_AT_THE_BEACH", "TREKKING_ON_THE_HILLS", "COLOURS_OF_THE_SKY",
                                   "FOREST_IN_WINTER", "SUNSET"};
constexpr float SELECTION_SECONDS = 0.7f;
/// A stretched video allows this much for the opening script.
constexpr float OPENING_SECONDS = 60;
constexpr std::size_t RAW_VALUES_SHOWN = 4;

void GoToHeadbandTab() {
    ReturnToMainMenu();
    ConnectionPanelRedirect::instance->RedirectToConnectionPanel();
}

}  // namespace

void Exercise_Listen_Manager::OnCreate() {
    // The first manager stays the instance. A later one destroys its own object and leaves before
    // it builds a list.
    if (instance) return Owner().Destroy();
    instance = *this;
    sceneriesList = ListById(sceneriesListInspector, &Scenery::sceneryID, SCENERY_NAMES);
}

void Exercise_Listen_Manager::OnEnable() {
    StagedExercise::OnEnable();
    const bool showsRawData = ApplicationManager::instance->IsListenRawDataDebugDisplayShown();
    rawDataDebug->Owner().SetActive(showsRawData);
    // The handler is added only while the raw display is shown, so otherwise no packet costs any
    // work here.
    if (showsRawData) BKV_Manager::instance->rawEegGrabbed.Add(*this, &Exercise_Listen_Manager::getRawData);
}

void Exercise_Listen_Manager::OnDisable() {
    // Removed without asking the debug setting again, so a setting changed in the meantime cannot
    // leave the handler behind.
    BKV_Manager::instance->rawEegGrabbed.Remove(*this);
    StagedExercise::OnDisable();
}

void Exercise_Listen_Manager::OnFrame() {
    StagedExercise::OnFrame();
    // Not sooner, or it would show through the list as that fades in.
    if (SceneState() == SCENESTATE::BG_SELECTION &&
        scenerySelection->Owner().Get<AlphaGroup>().Alpha() == 1) {
        bgVideoPlayer->Owner().SetActive(true);
    }
}

SessionPlayer& Exercise_Listen_Manager::Player() const {
    return *musicPlayer;
}

bool Exercise_Listen_Manager::OffersOneMinute() const {
    return ApplicationManager::instance->Is1MinListenTimerAdded();
}

void Exercise_Listen_Manager::SelectScenery(int scenery) {
    chosenScenery = sceneriesList.at(static_cast<SCENERY>(scenery));
    ShowBackground();
    Start(OpenSettingsShortly());
}

void Exercise_Listen_Manager::ShowBackground() {
    const bool isStill = chosenScenery.useImagesInsteadOfVideo;
    // The first picture is needed for a video scenery too, because the settings page shows it.
    // Each scenery must therefore have at least one.
    bgImageDisplayer->sprite = exerciseSetting_Picture->sprite = chosenScenery.bgImages.at(0);
    bgImageDisplayer->Owner().SetActive(isStill);
    // A still scenery gets an empty clip, so the video of an earlier choice does not stay loaded.
    bgVideoPlayer->SetClip(isStill ? VideoClip{} : chosenScenery.bgVideo);
    // A stretched video runs through once. `StartSession` reads this flag to decide whether to set
    // the speed.
    bgVideoPlayer->isLooping = !chosenScenery.fitStretchToExerciseLength;
}

Task Exercise_Listen_Manager::OpenSettingsShortly() {
    auto& list = scenerySelection->Owner().Get<AlphaGroup>();
    // The list takes no input during the wait, or a second tap could change the scenery and start
    // this again. It is released after the stage has changed, ready for the next visit.
    list.interactable = false;
    co_await Seconds(SELECTION_SECONDS);
    ChangeSceneState(SCENESTATE::EXERCISE_SETTING);
    list.interactable = true;
}

void Exercise_Listen_Manager::OnStageEntered(SCENESTATE stage) {
    // Leaves before the pause below, which would stop the video that the session has just started.
    if (stage == SCENESTATE::EXERCISE) return StartSession();
    // The scenery goes on behind the last survey, until it has been answered.
    if (stage != SCENESTATE::MOOD_SURVEY_POST) bgVideoPlayer->Pause();
    if (stage == SCENESTATE::SUMMARY) {
        bgVideoPlayer->Owner().SetActive(false);
        bgImageDisplayer->Owner().SetActive(false);
    }
}

void Exercise_Listen_Manager::StartSession() {
    const std::string minutes = std::to_string(static_cast<int>(ExerciseDuration() / 60));
    chosenScenery.musicSequenceName = formats::ReplaceAll(chosenScenery.musicSequenceName, "@", minutes);
    chosenScenery.staticBinauralBeatsSequenceName =
        formats::ReplaceAll(STATIC_BINAURAL_BEATS_SEQUENCENAME, "@", minutes);

    if (!bgVideoPlayer->isLooping) {
        // The speed makes the clip last for the opening and the exercise together. A clip of 330
        // seconds with an exercise of 600 gives 330 / 660, so it plays at half speed.
        bgVideoPlayer->playbackSpeed = bgVideoPlayer->ClipLength() / (ExerciseDuration() + OPENING_SECONDS);
    }
    bgVideoPlayer->Owner().SetActive(true);
    bgVideoPlayer->Play();
    // Comes after the names are filled in, since the player is given the scenery with its final
    // sequence names.
    musicPlayer->SetMusicPlayer(chosenScenery);
}

void Exercise_Listen_Manager::ConnectionBroken() {
    // The mode changes at whatever stage the connection breaks. Whether a session was running is
    // passed on separately, with the way to the headband tab.
    SetMode(MODE::CONSTANT);
    ReportLostHeadset(SceneState() == SCENESTATE::EXERCISE, GoToHeadbandTab);
}

void Exercise_Listen_Manager::getRawData() {
    const BKV_Manager::EegPacket packet = BKV_Manager::instance->GetRawEEG();
    std::string text;
    for (std::size_t i = 0; i < packet.size(); i += packet.size() / RAW_VALUES_SHOWN) {
        text += fmt::format("{} ", packet[i]);
    }
    rawDataDebug->SetText(text);
}

}  // namespace exercises
