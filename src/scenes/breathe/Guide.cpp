#include "exercises/breathe/BreathingGuideTextScript.h"
#include "exercises/breathe/BreathingTutorialManager.h"
#include "exercises/breathe/GuideMarkerScript.h"
#include "scenes/breathe/BreatheParts.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using Tutorial = BreathingTutorialManager::ExerciseTutorial;

constexpr float MARKER_SIZE = 26;
constexpr float TUTORIAL_SIZE = 184;
/// Above the opening script's lines, which scroll below it while the dial is away.
constexpr float TUTORIAL_HEIGHT = 0.665f;
constexpr Vec2 PROMPT_SIZE{340, 56};
/// Below the dial.
constexpr float PROMPT_GAP = 20;
constexpr TextStyle PROMPT = TextStyle{28, FontWeight::SemiBold, theme::text}.Centered().OneLine();
/// The hold's picture, turned over for the pause at the bottom of a breath.
constexpr float BOTTOM = 180;

/// Keeps the ring in the dial's place while neither the dial nor a picture of the tutorial shows, so that the
/// opening script has the shape of what is to come.
class RingWhileAway : public Component {
public:
    Ref<Object> ring;
    Ref<Object> dial;
    Ref<Object> picture;

private:
    void OnFrame() override { ring->SetActive(!dial->IsActiveSelf() && !picture->IsActiveSelf()); }
};

/// Each sub-exercise's pictures, in the order in which its opening script explains them.
std::vector<Tutorial> Tutorials() {
    const auto art = [](const char* name) { return LoadSprite(fmt::format("breathe/tutorial/{}", name)); };
    const Sprite in = art("breathe-in"), out = art("breathe-out"), hold = art("hold"), dial = art("dial"),
                 chime = art("chime");
    return {{"LongExhale", {}},
            {"Even", {{in, out, dial, chime}, {true, true, false, false}, {0, 0, 0, 0}}},
            {"Pause", {{in, hold, out, hold, dial}, {true, false, true, false, false}, {0, 0, 0, BOTTOM, 0}}},
            {"Unwind", {}}};
}

/// The ring with its exhale arc, and the marker that turns over it. The prompt hangs below.
Object& BuildDial(Object& guide, BreathingGuideTextScript& text, GuideMarkerScript& marker) {
    Object& dial = guide.AddChild("Dial");
    AtDial(dial, Vec2(DIAL_SIZE));
    Picture(dial, "breathe/dial", Vec2(DIAL_SIZE));
    // The right half of the ring, which turns about the dial's centre: a turned picture costs by its area.
    marker.exhaleGuideImage = Picture(dial, "breathe/exhale-arc", {DIAL_SIZE / 2, DIAL_SIZE});
    marker.exhaleGuideImage->Transform().SetPivot({0, 0.5f});
    marker.exhaleGuideImage->color = theme::accent;
    Object& turning = dial.AddChild("Marker");
    Image& dot = Picture(turning, "breathe/marker", Vec2(MARKER_SIZE));
    dot.Transform().Place(anchor::TOP, Vec2(MARKER_SIZE), {0, -theme::tightGap});
    marker.gameMarker = turning;
    marker.guideMarkerImage = dot;
    // Bright on the plain ring while breathing in, and light on the arc while breathing out.
    marker.breatheInColor = dot.color = theme::accent;
    marker.breatheOutColor = theme::text;

    text.breatheText = Value(dial, "Prompt", PROMPT);
    text.breatheText->Transform().Place(anchor::BOTTOM, PROMPT_SIZE, {0, -PROMPT_SIZE.y - PROMPT_GAP});
    return dial;
}

void BuildTutorial(Object& guide, BreathingTutorialManager& tutorial) {
    tutorial.exerciseTutorials = Tutorials();
    Object& slides = guide.AddChild("Tutorial");
    slides.Transform().Place(anchor::CENTER, Vec2(TUTORIAL_SIZE));
    slides.Transform().SetAnchors({0.5f, TUTORIAL_HEIGHT}, {0.5f, TUTORIAL_HEIGHT});
    tutorial.dynamicImage = Picture(slides, "", Vec2(TUTORIAL_SIZE));
    tutorial.dynamicImage->Owner().SetActive(false);
    tutorial.noseImage = Picture(slides, "breathe/tutorial/nose", Vec2(TUTORIAL_SIZE)).Owner();
    tutorial.noseImage->SetActive(false);
}

}  // namespace

void BuildGuide(Object& canvas, BreathingExerciseController& breathe) {
    Object& guide = Overlay(canvas, "Guide");
    auto& text = guide.Add<BreathingGuideTextScript>();
    auto& marker = guide.Add<GuideMarkerScript>();
    auto& tutorial = guide.Add<BreathingTutorialManager>();
    auto& ring = guide.Add<RingWhileAway>();
    ring.ring = BuildRing(guide);
    text.gmScript = marker;
    marker.breatheGuide = text;
    Object& dial = BuildDial(guide, text, marker);
    text.circularGuide = tutorial.circularGuide = dial;
    BuildTutorial(guide, tutorial);
    ring.dial = dial;
    ring.picture = tutorial.dynamicImage->Owner();
    guide.SetActive(false);

    breathe.breathingExercisePanel = guide;
    breathe.breathingGuideTextScript = text;
    breathe.guideMarkerScript = marker;
    breathe.tutorialManager = tutorial;
}

}  // namespace scenes
