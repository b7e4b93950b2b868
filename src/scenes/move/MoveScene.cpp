/*
 * Assembles the whole Move exercise: the choice of scene, settings, session, mood survey and
 * summary, all tied to one Exercise_Move_Manager. The order of the calls matters. The player comes
 * first because the world is built with it; the world then supplies the circle and the animals,
 * from which the manager's list is filled, and the settings page copies its pictures from that
 * list.
 */
#include "scenes/move/MoveScene.h"

#include "engine/ui/graphics/Box.h"
#include "exercises/move/Exercise_Move_Manager.h"
#include "exercises/move/Exercise_Move_MovePlayer.h"
#include "scenes/exercise/ChoicePage.h"
#include "scenes/exercise/MoodSurveyPage.h"
#include "scenes/exercise/SessionScreen.h"
#include "scenes/exercise/SettingsPage.h"
#include "scenes/exercise/SummaryPage.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/PopUps.h"
#include "scenes/move/MoveSlides.h"
#include "scenes/move/MoveWorld.h"

namespace scenes {
namespace {

constexpr float DEBUG_DEPTH = 180;
constexpr float HINT_WIDTH = 220;

struct Scene {
    ANIMAL id;
    /// Of its texts, scripts and voices.
    int number;
    /// Names its drawings.
    const char* art;
    /// Seconds per revolution: at the start, and at the slow end of the adaptive range.
    float initialPace;
    float finalPace;

    /// What its texts and scripts begin with.
    std::string Prefix() const { return fmt::format("Move{}", number); }
};

// The rows to choose from, animalsListInspector and the settings pictures all follow this order,
// while the chosen picture is looked up by the animal's ID. So the order here has to match the
// values of ANIMAL. The numbers are separate from it and run the other way.
constexpr Scene SCENES[] = {
    {ANIMAL::DANDELION, 3, "dandelion", 4, 8},
    {ANIMAL::TURTLE, 2, "turtle", 4, 8},
    {ANIMAL::FISH, 1, "fish", 4, 8},
};

TextAsset Script(const std::string& name) {
    return TextAsset::Load("scripts/" + name + ".txt");
}

Animal AnimalOf(const Scene& scene, const MoveWorld& world) {
    const std::string prefix = scene.Prefix();
    // The world's lists are read by the value of the enum, and at() throws if there is no entry
    // for it.
    const auto index = static_cast<std::size_t>(scene.id);
    return {.animalTitle = scene.art,
            .exerciseTitle_MessageKey = prefix + "_Title",
            .animalID = scene.id,
            .preSessionInstructionText = Script("MovePre"),
            .postSessionInstructionText = Script("MovePost"),
            .sessionInstructionText_touchCircle = Script(prefix + "Circle"),
            .sessionInstructionText_animal = Script(prefix + "Animal"),
            .initialMinSecondsPerRev = scene.initialPace,
            .finalMinSecondsPerRev = scene.finalPace,
            .bgInitialSprite = LoadSprite(fmt::format("move/{}-top", scene.art)),
            .bgUnderSprite = LoadSprite(fmt::format("move/{}-under", scene.art)),
            .extraObjectsToActivate = {world.extras.at(index)},
            .animalObj = world.animals.at(index)};
}

AlphaGroup& PaceHint(Object& parent, std::string name, const std::string& icon, const std::string& key,
                     Color color) {
    // Left out of the parent's layout, so it is placed by hand below. Both hints take the same
    // spot and size, and both start hidden.
    const Stack pill{.name = std::move(name),
                     .padding = Insets::Symmetric(theme::cardPadding, theme::gap),
                     .spacing = theme::gap,
                     .justify = Align::Center,
                     .wish = {.ignored = true}};
    Object& hint = Row(parent, pill, [&](Object& row) {
        row.Add<Box>(BoxStyle{theme::scrim, Box::ROUND});
        Icon(row, icon, color);
        Text(row, key, theme::heading.In(color).OneLine());
    });
    hint.Transform().Place(anchor::CENTER, {HINT_WIDTH, theme::touchTarget});
    hint.SetActive(false);
    return hint.Add<AlphaGroup>();
}

void BuildPaceHints(Object& session, Exercise_Move_MovePlayer& player) {
    Object& canvas = session.AddChild("PaceHint");
    canvas.Transform().Place(anchor::CENTER, {HINT_WIDTH, theme::touchTarget});
    player.circularMovingObjCanvas = canvas;
    player.speedupHint = PaceHint(canvas, "SpeedUp", "forward", "UI_Move_SpeedUp", theme::attention);
    player.slowdownHint = PaceHint(canvas, "SlowDown", "pause", "UI_Move_SlowDown", theme::accent);
}

Exercise_Move_MovePlayer& BuildSession(Object& canvas, Exercise_Move_Manager& move) {
    Object& session = Overlay(canvas, "Session");
    session.SetActive(false);
    auto& player = session.Add<Exercise_Move_MovePlayer>();
    player.exercise = move;
    BuildPaceHints(session, player);
    player.beatIncreasedRemark = BuildRemark(session, "PaceQuickens", "move", "UI_Move_PaceQuickens");
    player.beatDecreasedRemark = BuildRemark(session, "PaceSlows", "move", "UI_Move_PaceSlows");
    // Points to one of the two remarks above, not to a third, so it is set from the start.
    player.beatChangeRemark = player.beatIncreasedRemark;
    BuildSessionScreen(player, MenuOpener::CornerButton);
    move.mpDebug = BuildReadOut(session, "Debug", DEBUG_DEPTH);
    move.movePlayer = player;
    return player;
}

void BuildAnimalList(Object& canvas, Exercise_Move_Manager& move) {
    ChoicePage page = ChoiceOf("Move", "move", theme::move, MoveSlides());
    for (const Scene& scene : SCENES) {
        page.items.push_back({fmt::format("move/thumbnails/{}", scene.art), scene.Prefix() + "_Title",
                              scene.Prefix() + "_Description"});
    }
    SubExerciseSelectionPanel& list = BuildChoicePage(canvas, page);
    // Each item is tied to its position as it is added: i++ passes 0, 1 and 2 by value.
    // SelectAnimal thus gets a place in SCENES, provided that the list keeps the order of
    // page.items.
    for (int i = 0; auto& item : list.subExerciseItems) {
        item.functionToCallOnTap.Add(move, &Exercise_Move_Manager::SelectAnimal, i++);
    }
    move.scenerySelection = list.Owner().Get<UIObject>();
}

/// Shows the chosen scene's picture above its settings.
class SettingsPicture : public Component {
public:
    Ref<Image> picture;
    Ref<Exercise_Move_Manager> move;
    std::vector<Sprite> pictures;

private:
    // Read anew each time the settings are switched on, so the picture follows the latest choice.
    // An ID without a picture makes at() throw.
    void OnEnable() override { picture->sprite = pictures.at(static_cast<std::size_t>(move->AnimalID())); }
};

void BuildSettings(Object& canvas, Exercise_Move_Manager& move) {
    Image& picture = BuildSettingsPage(canvas, move, "UI_MoveModes");
    // Sits on the settings object itself, so that OnEnable runs when that object is shown.
    // exerciseSetting must be set by now, so BuildSettingsPage has to come first.
    auto& shows = move.exerciseSetting->Owner().Add<SettingsPicture>();
    shows.picture = picture;
    shows.move = move;
    // Copies the pictures of the list as it stands, so an animal added later would have none.
    for (const Animal& animal : move.animalsListInspector) shows.pictures.push_back(animal.bgUnderSprite);
}

}  // namespace

void BuildMoveScene(Object& scene) {
    BuildPalette(scene);
    auto& move = scene.AddChild("Move").Add<Exercise_Move_Manager>();
    Canvas(scene, Sheet::Pages, [&](Object& canvas) {
        // Added first, so it lies behind all that is added to the canvas after it.
        Object& blue = Overlay(canvas, "Background");
        blue.Add<Box>(BoxStyle{theme::backgroundTop, 0, theme::backgroundBottom});
        move.blueBG = blue;
        Exercise_Move_MovePlayer& player = BuildSession(canvas, move);
        const MoveWorld world = BuildMoveWorld(scene, player);
        move.blackBG = world.backdrop;
        player.circularMovingObj = world.circle;
        for (const Scene& each : SCENES) move.animalsListInspector.push_back(AnimalOf(each, world));
        BuildAnimalList(canvas, move);
        BuildSettings(canvas, move);
        move.moodSurvey = BuildMoodSurvey(canvas);
        move.summaryPanel = BuildSummaryPage(canvas);
    });
    BuildPopUpPanel(scene);
}

}  // namespace scenes
