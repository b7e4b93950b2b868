/*
 * Puts the Breathe scene together and connects its controller, its sound timeline and its EEG
 * sampler. The timeline and the sampler are made before the canvas, because the session overlay
 * stores its widgets in them. The pages then fill the controller's fields, and a last step passes
 * some of these on to the timeline. The order of the calls therefore matters: several builders
 * dereference what an earlier one has set.
 */
#include "scenes/breathe/BreatheScene.h"

#include "engine/ui/graphics/Box.h"
#include "exercises/breathe/BreathingEEGScript.h"
#include "exercises/breathe/BreathingTutorialManager.h"
#include "exercises/breathe/ExerciseSelectionPanel.h"
#include "exercises/breathe/playBreathingSoundScript.h"
#include "scenes/breathe/BreatheParts.h"
#include "scenes/breathe/BreatheSlides.h"
#include "scenes/exercise/ChoicePage.h"
#include "scenes/exercise/MoodSurveyPage.h"
#include "scenes/exercise/SessionOverlay.h"
#include "scenes/exercise/SessionScreen.h"
#include "scenes/exercise/SummaryPage.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/PopUps.h"

namespace scenes {
namespace {

constexpr float DEBUG_DEPTH = 180;
/// The opening script's lines scroll below the dial's middle, clear of the tutorial's pictures above.
constexpr float SCROLL_START = 0.33f;
constexpr float SCROLL_END = 0.4f;
/// The closing script's lines stand between the clock and the dial.
constexpr float STILL_HEIGHT = 0.79f;

// Pins a mark to a point halfway across its parent, at a share of the height counted from the
// bottom. On a parent 800 units high, 0.33 puts it at 264.
void Raise(RectTransform& mark, float height) {
    mark.SetAnchors({0.5f, height}, {0.5f, height});
}

/// A sub-exercise: the start of its keys and scripts, and the name of its thumbnail.
struct Practice {
    const char* art;
};

// The order counts: a practice's place here decides its number in keys and scripts, and the index
// that its tap sends.
constexpr Practice PRACTICES[] = {{"long-exhale"}, {"even"}, {"pause"}, {"unwind"}};

// Keys and scripts count from 1 while the list counts from 0, so index 0 gives "Breathe1" and
// index 3 gives "Breathe4".
std::string PrefixOf(std::size_t index) {
    return fmt::format("Breathe{}", index + 1);
}

void BuildBackground(Object& canvas, BreathingExerciseController& breathe) {
    Object& background = Overlay(canvas, "Background");
    Backdrop(background);
    background.SetActive(false);
    breathe.backGround = background;
}

void BuildSession(Object& canvas, BreathingExerciseController& breathe) {
    // Both are dereferenced at once, so BuildTimeline must have run before this.
    playBreathingSoundScript& timeline = *breathe.playBreathingSound;
    BreathingEEGScript& sampler = *breathe.breathingEEG;
    Object& session = Overlay(canvas, "Session");
    session.SetActive(false);
    timeline.instructions = BuildInstructions(session);
    // The opening lines travel from 0.33 to 0.4 of the height, while the closing ones stand still
    // at 0.79, above the dial's centre at 0.56.
    Raise(*timeline.instructions->scrollStartPos, SCROLL_START);
    Raise(*timeline.instructions->scrollEndPos, SCROLL_END);
    Raise(*timeline.instructions->stillMidPos, STILL_HEIGHT);
    const SessionOverlay overlay = BuildSessionOverlay(session, MenuOpener::TapAnywhere);
    // The shades keep texts readable on a picture; over the plain night they would only dim the prompt.
    for (Object* shade : overlay.menu.Owner().Children()) {
        // Found by name, so renaming that object in the overlay would leave the shades showing
        // here.
        if (shade->Name() == "EdgeShade") shade->SetActive(false);
    }
    BuildDisconnectBanner(session);
    overlay.menu.timeUI->color = theme::text;
    // The menu is captured as a reference to the widget itself, because the overlay struct is a
    // local that ends with this function. Once the exercise has finished, taps no longer toggle
    // the menu.
    overlay.onTap.Add(breathe, [&breathe, &menu = overlay.menu] {
        if (!breathe.HasFinished()) menu.ToggleMPMode();
    });
    overlay.onPause.Add(breathe, &BreathingExerciseController::pauseExercise);
    overlay.onResume.Add(breathe, &BreathingExerciseController::resumeExercise);
    overlay.onStop.Add(breathe, &BreathingExerciseController::quitExercise);
    // Timeline and sampler get the same menu widget.
    timeline.exerciseMenu = sampler.exerciseMenu = overlay.menu;
    sampler.attentionText = BuildReadOut(session, "Attention", DEBUG_DEPTH);
    // One gutter further than the read-out above, so the two do not overlap.
    sampler.relaxationText = BuildReadOut(session, "Relaxation", DEBUG_DEPTH + theme::gutter);
    // Despite the shared name, the controller gets the whole session layer here, whereas the two
    // scripts above got only the menu inside it.
    breathe.exerciseMenu = session;
}

void BuildList(Object& canvas, BreathingExerciseController& breathe) {
    ChoicePage page = ChoiceOf("Breathe", "breathe", theme::breathe, BreatheSlides());
    for (std::size_t i = 0; i < std::size(PRACTICES); ++i) {
        page.items.push_back({fmt::format("breathe/thumbnails/{}", PRACTICES[i].art), PrefixOf(i) + "_Title",
                              PrefixOf(i) + "_Description"});
        // Each practice adds its opening and closing script in the same pass as its list item, so
        // an index means the same practice in both lists. For index 1 the files are
        // "scripts/Breathe2Pre.txt" and "scripts/Breathe2Post.txt".
        const std::string prefix = "scripts/" + PrefixOf(i);
        breathe.textAssets.push_back(
            {TextAsset::Load(prefix + "Pre.txt"), TextAsset::Load(prefix + "Post.txt")});
    }
    SubExerciseSelectionPanel& list = BuildChoicePage(canvas, page);
    for (int i = 0; auto& item : list.subExerciseItems) {
        // The number is fixed when the handler is added, so the four items send 0 to 3. This
        // relies on the page keeping the items in the order in which they were pushed.
        item.functionToCallOnTap.Add(breathe, &BreathingExerciseController::subExerciseSelection, i++);
    }
    // The list is the page that the scene opens with, so it is switched on while the others wait.
    list.Owner().Get<UIObject>().SetActive(true);
    breathe.subExerciseSelectionPanel = list.Owner();
    // The selection panel must already be set on the controller, so the list is built after the
    // pages that fill its fields.
    breathe.exerciseSelectionPanel->subExercisePanel = list;
}

void BuildTimeline(Object& root, BreathingExerciseController& breathe) {
    // Timeline and sampler share one object outside the canvas, so hiding a page does not stop
    // them.
    auto& timeline = root.AddChild("Timeline").Add<playBreathingSoundScript>();
    timeline.controller = breathe;
    auto& sampler = timeline.Owner().Add<BreathingEEGScript>();
    sampler.breathingSoundScript = timeline;
    breathe.playBreathingSound = timeline;
    breathe.breathingEEG = sampler;
}

}  // namespace

void BuildBreatheScene(Object& scene) {
    BuildPalette(scene);
    Object& root = scene.AddChild("Breathe");
    auto& breathe = root.Add<BreathingExerciseController>();
    // Comes before the canvas, since BuildSession writes into both of the scripts made here.
    BuildTimeline(root, breathe);
    Canvas(scene, Sheet::Pages, [&](Object& canvas) {
        BuildBackground(canvas, breathe);
        BuildSetUpPage(canvas, breathe);
        BuildGuide(canvas, breathe);
        BuildDrinks(canvas, breathe);
        BuildSession(canvas, breathe);
        BuildList(canvas, breathe);
        breathe.moodSurvey = BuildMoodSurvey(canvas);
        breathe.summaryPanel = BuildSummaryPage(canvas);
    });
    BuildPopUpPanel(scene);
    // These links wait until the canvas is done, because the marker, the text, the tutorial and
    // the drinks are set on the controller only while its pages are built.
    playBreathingSoundScript& timeline = *breathe.playBreathingSound;
    timeline.guideMarker = breathe.guideMarkerScript;
    timeline.guideText = breathe.breathingGuideTextScript;
    timeline.tutorialManager = breathe.tutorialManager;
    // The timeline and the tutorial get the same parent of the drinks, so both act on one set.
    timeline.drinks = breathe.tutorialManager->drinkSelectionParent = breathe.drinksParent->Owner();
}

}  // namespace scenes
