/*
 * Builds the mood survey as two pages of face cards, a main mood and then a finer one, on a single
 * full-screen object. `BuildStep` makes both pages from the same plan and returns references to
 * their parts. `AnimatePages` turns between them according to the animator's "Page" number, and
 * `Connect` hands the parts to `MoodSurvey` and binds the buttons. The second page's question has
 * no key here, since the survey fills it in.
 */
#include "scenes/exercise/MoodSurveyPage.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Box.h"
#include "formats/Text.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using Cards = std::array<Ref<Toggle>, MoodSurvey::CHOICES>;

constexpr float QUESTION_HEIGHT = 76;
constexpr float CARD_HEIGHT = 176;
constexpr float FACE_SIZE = 112;
constexpr float OUTLINE_WIDTH = 2.5f;
constexpr float BADGE_SIZE = 24;
constexpr float TICK_SIZE = 14;
constexpr float DOT_SIZE = 8;
// Covers the whole turn, so each page has about half of it, 0.2 seconds, to leave or arrive.
constexpr float TURN_SECONDS = 0.4f;
constexpr float TURN_DISTANCE = 56;

/// One of the survey's two pages. Both have their bar and button in the same place, so only `body` moves.
struct Step {
    Ref<Object> page;
    Ref<AlphaGroup> body;
    Ref<Button> back;
    Ref<Button> forward;
    Ref<Label> question;
    Ref<ToggleGroup> group;
    // The index is the card's position, from 0, row by row.
    Cards cards;
};

// What differs between the two pages. `number` counts from 1 and picks the highlighted dot.
struct StepLook {
    int number;
    std::string name;
    /// Empty where the survey words the question.
    std::string questionKey;
    std::string buttonName;
    std::string buttonKey;
};

void ChosenMark(Object& mark) {
    mark.Add<Box>(
        BoxStyle{.radius = theme::cardRadius, .border = theme::accent, .borderWidth = OUTLINE_WIDTH});
    Object& badge = mark.AddChild("Badge");
    badge.Transform().Place(anchor::TOP_LEFT, {BADGE_SIZE, BADGE_SIZE}, {theme::gap, -theme::gap});
    badge.Add<Box>(BoxStyle{theme::accent, Box::ROUND});
    Icon(badge, "tick", theme::onAccent, TICK_SIZE);
}

// `position` counts from 0 but the object's name from 1: position 0 is "Mood1". The image and the
// label are left empty for the survey to fill.
Toggle& MoodCard(Object& row, int position) {
    const Stack stack{.name = "Mood" + std::to_string(position + 1),
                      .padding = Insets::All(theme::gap),
                      .justify = Align::Center,
                      .wish = {.minHeight = CARD_HEIGHT, .flex = 1}};
    Object& card = Card(row, stack, [](Object& object) {
        Wish(object.AddChild("Image"), {.height = FACE_SIZE}).Add<Image>();
        Value(object, "Label", theme::heading.Centered());
        Gap(object, theme::tightGap);
    });
    auto& toggle = card.Add<Toggle>();
    // The outline and its badge cover the card as the toggle's checkmark, so they belong to the
    // chosen state and not to the card's own look.
    toggle.checkmark = Overlay(card, "Chosen", ChosenMark);
    return toggle;
}

void QuestionAndCards(Object& body, const StepLook& look, Step& step) {
    const TextStyle style = theme::title.Centered();
    const Stack head{.name = "Head", .justify = Align::Center, .wish = {.minHeight = QUESTION_HEIGHT}};
    Spacer(body);
    Column(body, head, [&](Object& object) {
        step.question = look.questionKey.empty() ? Value(object, "Question", style)
                                                 : Text(object, look.questionKey, style);
    });
    Spacer(body);
    // Lays the cards out in pairs: `first` = 2 fills positions 2 and 3. `CHOICES` has to be even,
    // because each row also writes `first + 1` into an array of exactly that size.
    for (int first = 0; first < MoodSurvey::CHOICES; first += 2) {
        Row(body, {.name = "Pair", .spacing = theme::gap, .align = Align::Stretch}, [&](Object& row) {
            for (int position : {first, first + 1}) step.cards[position] = MoodCard(row, position);
        });
    }
    Spacer(body);
}

void PageDots(Object& parent, int current) {
    Row(parent, {.name = "Dots", .spacing = DOT_SIZE, .justify = Align::Center}, [&](Object& row) {
        for (int page : {1, 2}) {
            Wish(row.AddChild("Dot"), {.width = DOT_SIZE, .height = DOT_SIZE})
                .Add<Box>(BoxStyle{page == current ? theme::accent : theme::outline, Box::ROUND});
        }
    });
}

// Builds a page with a fixed top bar and footer and a scrolling middle. The returned `Step` holds
// references only; the objects belong to the survey's tree.
Step BuildStep(Object& survey, const StepLook& look) {
    const Stack body{.name = "Body", .padding = Insets::Symmetric(theme::gutter, 0), .spacing = theme::gap};
    const Stack footer{.name = "Footer",
                       .padding = {theme::gutter, theme::gutter, 0, theme::gutter},
                       .spacing = theme::gutter};
    Step step;
    step.page = Overlay(survey, look.name);
    ContentColumn(*step.page, [&](Object& column) {
        step.back = TopBar(column, "UI_MoodCheckIn");
        // The column lays out the slot, while the slider inside it is free to move. `Slide` shifts
        // the slider sideways without disturbing the bar or the footer.
        Object& slider = Wish(column.AddChild("Slot"), {.flex = 1}).AddChild("Slider");
        ScrollColumn(slider, body, [&](Object& object) { QuestionAndCards(object, look, step); });
        step.body = slider.Add<AlphaGroup>();
        step.group = slider.Add<ToggleGroup>();
        Column(column, footer, [&](Object& object) {
            PageDots(object, look.number);
            step.forward = PrimaryButton(object, look.buttonName, look.buttonKey);
        });
    });
    return step;
}

/// `offset` goes from -1, gone to the left, through 0, in place, to 1, gone to the right.
void Slide(AlphaGroup& body, float offset) {
    // Halfway out to the left, at -0.5, the body has alpha 0.5 and is shifted by -28.
    body.SetAlpha(1 - std::abs(offset));
    body.Transform().SetX(offset * TURN_DISTANCE);
}

void AnimatePages(Object& survey, const Step& first, const Step& second) {
    const Ref<Object> shield = TouchShield(survey);
    // The first page leaves in one half of the turn, and the second arrives in the other.
    const auto pose = [=](float turned) {
        const bool firstShows = turned < 0.5f;
        first.page->SetActive(firstShows);
        second.page->SetActive(!firstShows);
        Slide(*first.body, -Clamp01(2 * turned));
        Slide(*second.body, Clamp01(2 - 2 * turned));
        // Blocks touches only during the turn; at exactly 0 and 1 the shield is off and the page
        // can be used.
        shield->SetActive(turned > 0 && turned < 1);
    };
    // Makes a condition for a transition that holds while the animator's "Page" number equals
    // `page`.
    const auto pageIs = [](int page) {
        return [page](const Animator& animator) { return animator.GetInteger("Page") == page; };
    };

    auto& animator = survey.Add<Animator>();
    animator.AddState({.name = "First", .pose = [=](float) { pose(0); }});
    animator.AddState(
        {.name = "Forward", .seconds = TURN_SECONDS, .pose = [=](float t) { pose(EaseInOut(t)); }});
    // Plays the same pose in reverse, so the second page leaves to the right and the first returns
    // from the left.
    animator.AddState(
        {.name = "Backward", .seconds = TURN_SECONDS, .pose = [=](float t) { pose(1 - EaseInOut(t)); }});
    animator.AddTransition({.to = "Forward", .when = pageIs(2)});
    // "Backward" can be reached only from "Forward". A survey still in "First" therefore plays no
    // turn when "Page" is 1.
    animator.AddTransition({.from = "Forward", .to = "Backward", .when = pageIs(1)});
    // Sets the starting pose at once, so that the second page is hidden before the animator first
    // runs.
    pose(0);
}

// Fills one list of icons and records for each mood its index in that list. The finer moods come
// first and the main ones after them: in a list that starts empty, main mood 0 gets index `COUNT`.
// File names are the mood names in lower case.
void AssignFaces(MoodSurvey& survey) {
    const auto add = [&](const std::string& mood) {
        survey.moodIcons.push_back(LoadSprite("moods/" + formats::ToLower(mood)));
        return static_cast<int>(survey.moodIcons.size()) - 1;
    };
    for (int mood = 0; mood < MoodSurvey::COUNT; ++mood) {
        survey.subMoodAssignedIcons[mood] = add(MoodSurvey::MoodName(mood));
    }
    for (int mood = 0; mood < MoodSurvey::CHOICES; ++mood) {
        survey.mainMoodAssignedIcons[mood] = add(MoodSurvey::MainMoodToText(mood));
    }
}

// The two back buttons differ: the first page's leaves the survey through `Back`, the second's
// returns to the main moods. Likewise only the second page's forward button submits the final
// answer.
void Connect(MoodSurvey& survey, const Step& first, const Step& second) {
    survey.mainMoodButtons = first.cards;
    survey.mainMoodToggleGroup = first.group;
    survey.mainBackButton = first.back;
    first.back->onClick.Add(survey, &MoodSurvey::Back);
    first.forward->onClick.Add(survey, &MoodSurvey::SubmitMainMood);

    survey.subMoodButtons = second.cards;
    survey.subMoodToggleGroup = second.group;
    survey.subMoodHeaderUI = second.question;
    survey.submitButton = second.forward;
    second.back->onClick.Add(survey, &MoodSurvey::BackToMainMood);
    // `survey` is itself a reference, so the capture refers to the component and stays valid after
    // `Connect` returns.
    second.forward->onClick.Add(survey, [&survey] {
        // The page stays under the finger while it fades, and must not answer twice.
        survey.submitButton->interactable = false;
        survey.SubmitSubMood();
    });
}

}  // namespace

MoodSurvey& BuildMoodSurvey(Object& canvas) {
    Object& panel = Overlay(canvas, "MoodSurvey", [](Object& object) {
        object.Add<InputBlocker>();
        Backdrop(object);
        const Step first = BuildStep(object, {1, "MainMoods", "UI_HowDoYouFeel", "Next", "Btn_MoodNext"});
        // The empty question key makes `QuestionAndCards` add a blank label, which `Connect`
        // passes on as `subMoodHeaderUI`.
        const Step second = BuildStep(object, {2, "SubMoods", "", "Done", "Btn_MoodDone"});
        AnimatePages(object, first, second);

        // Comes after both steps, whose cards, groups and buttons it is given. It shares its
        // object with the animator that turns the pages.
        auto& survey = object.Add<MoodSurvey>();
        AssignFaces(survey);
        Connect(survey, first, second);
        Panel(object, Entrance::Fade);
    });
    return panel.Get<MoodSurvey>();
}

}  // namespace scenes
