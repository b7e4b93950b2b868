/*
 * Puts together the Listen exercise: one manager, a canvas with its pages, and a pop-up panel. The
 * manager is made first, because the builders write what they make into its fields or hook buttons
 * up to it. The background comes before the session, which takes over its video player. A table of
 * places feeds both the manager's sceneries and the list of choices, and the position in that
 * table is what a tap passes on.
 */
#include "scenes/listen/ListenScene.h"

#include "engine/ui/graphics/Box.h"
#include "exercises/listen/Exercise_Listen_Manager.h"
#include "exercises/listen/Exercise_Listen_MusicPlayer.h"
#include "scenes/exercise/ChoicePage.h"
#include "scenes/exercise/MoodSurveyPage.h"
#include "scenes/exercise/SessionScreen.h"
#include "scenes/exercise/SettingsPage.h"
#include "scenes/exercise/SummaryPage.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/PopUps.h"
#include "scenes/listen/ListenSlides.h"

namespace scenes {
namespace {

constexpr float RAW_DATA_DEPTH = 140;
constexpr float DEBUG_DEPTH = 180;

// How the background of a place behaves: Still uses images in place of video, Stretched fits the
// video to the length of the exercise, and Looping sets neither flag.
enum class Motion { Still, Looping, Stretched };

struct Place {
    SCENERY id;
    /// Names its drawing, its thumbnail and its clip.
    const char* art;
    Motion motion;

    /// What its texts, scripts and sequences begin with.
    std::string Prefix() const { return fmt::format("Listen{}", static_cast<int>(id) + 1); }
};

// The order here is the order of the choices and gives the index for `SelectScenery`. Text names
// come from `id` instead, so moving a line does not change them.
constexpr Place PLACES[] = {
    {SCENERY::A_DAY_AT_THE_BEACH, "beach", Motion::Looping},
    {SCENERY::TREKKING_ON_THE_HILLS, "forest", Motion::Still},
    {SCENERY::COLOURS_OF_THE_SKY, "sky", Motion::Looping},
    {SCENERY::FOREST_IN_WINTER, "snow", Motion::Still},
    {SCENERY::SUNSET, "sunset", Motion::Stretched},
};

Scenery SceneryOf(const Place& place) {
    // An id with the value 0 gives `Listen1`, and so `Listen1_Title` and `scripts/Listen1Pre.txt`.
    const std::string prefix = place.Prefix();
    const Sprite picture = LoadSprite(fmt::format("sceneries/{}", place.art));
    return {.sceneryTitle_MessageKey = prefix + "_Title",
            .sceneryID = place.id,
            .useImagesInsteadOfVideo = place.motion == Motion::Still,
            .bgVideo = {place.art, picture},
            .fitStretchToExerciseLength = place.motion == Motion::Stretched,
            .bgImages = {picture},
            .musicSequenceName = prefix + "_Music_@Min",
            .postSessionInstructionsSequenceName = prefix + "_Post",
            .preSessionInstructionText = TextAsset::Load("scripts/" + prefix + "Pre.txt"),
            .postSessionInstructionText = TextAsset::Load("scripts/" + prefix + "Post.txt")};
}

void BuildBackground(Object& canvas, Exercise_Listen_Manager& listen) {
    Overlay(canvas, "Background", [&](Object& background) {
        background.Add<Box>(BoxStyle{theme::backgroundTop});
        listen.bgVideoPlayer = Overlay(background, "Video").Add<VideoPlayer>();
        // The video starts switched off, and the picture added next starts with an empty sprite.
        listen.bgVideoPlayer->Owner().SetActive(false);
        listen.bgImageDisplayer = Overlay(background, "Picture").Add<Image>(Sprite(), Image::Fit::Cover);
    });
}

void BuildSession(Object& canvas, Exercise_Listen_Manager& listen) {
    Object& session = Overlay(canvas, "Session");
    session.SetActive(false);
    auto& player = session.Add<Exercise_Listen_MusicPlayer>();
    player.exercise = listen;
    // Set by `BuildBackground`, which therefore has to run first.
    player.bgVideoPlayer = listen.bgVideoPlayer;
    player.highlightTimerColor = theme::yellow;
    player.beatChangeRemark = BuildRemark(session, "BeatChange", "listen", "UI_BeatChange");
    BuildSessionScreen(player, MenuOpener::TapAnywhere);
    player.mpDebug = BuildReadOut(session, "Debug", DEBUG_DEPTH);
    listen.musicPlayer = player;
}

void BuildSceneryList(Object& canvas, Exercise_Listen_Manager& listen) {
    ChoicePage page = ChoiceOf("Listen", "listen", theme::listen, ListenSlides());
    for (const Place& place : PLACES) {
        // Both lists grow in the same pass, so entry 2 of one and entry 2 of the other are the
        // same place.
        listen.sceneriesListInspector.push_back(SceneryOf(place));
        page.items.push_back({fmt::format("sceneries/thumbnails/{}", place.art), place.Prefix() + "_Title",
                              place.Prefix() + "_Description"});
    }

    SubExerciseSelectionPanel& list = BuildChoicePage(canvas, page);
    // Numbers the taps 0 to 4 for the five places, which counts on the items being in the order of
    // `page.items`.
    for (int i = 0; auto& item : list.subExerciseItems) {
        item.functionToCallOnTap.Add(listen, &Exercise_Listen_Manager::SelectScenery, i++);
    }
    listen.scenerySelection = list.Owner().Get<UIObject>();
    // Keeps an `AlphaGroup` that is already there instead of adding a second.
    list.Owner().GetOrAdd<AlphaGroup>();
}

}  // namespace

void BuildListenScene(Object& scene) {
    BuildPalette(scene);
    auto& listen = scene.AddChild("Listen").Add<Exercise_Listen_Manager>();
    Canvas(scene, Sheet::Pages, [&](Object& canvas) {
        BuildBackground(canvas, listen);
        BuildSession(canvas, listen);
        BuildSceneryList(canvas, listen);
        listen.exerciseSetting_Picture = BuildSettingsPage(canvas, listen, "UI_ListenModes");
        listen.moodSurvey = BuildMoodSurvey(canvas);
        listen.summaryPanel = BuildSummaryPage(canvas);
        listen.rawDataDebug = BuildReadOut(canvas, "RawData", RAW_DATA_DEPTH);
    });
    BuildPopUpPanel(scene);
}

}  // namespace scenes
