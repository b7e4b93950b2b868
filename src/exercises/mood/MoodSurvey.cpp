/*
 * Runs the two-page mood survey and translates between mood numbers, names and message keys. Each
 * showing resets both choices and fills the first page. Submitting a main mood fills and opens the
 * second page, and submitting a sub-mood stores the result and raises OnProceed. A sub-mood's
 * number carries its main mood, so the enums, the name tables and the order of the toggles all
 * have to agree.
 */
#include "exercises/mood/MoodSurvey.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

// Both are message keys: the label names the mood on its button, and the noun fills the gap in the
// second page's question.
struct MainMoodKeys {
    const char* label;
    const char* noun;
};

// Indexed by MAINMOOD, so the order has to be the same.
constexpr std::array<MainMoodKeys, MoodSurvey::CHOICES> MAIN_MOODS{
    {{"Calm", "calmness"}, {"Happy", "happiness"}, {"Sad", "sadness"}, {"Angry", "anger"}}};

// Indexed by SUBMOOD. MoodTextToIndex also returns positions in this table as moods, so reordering
// it would change how texts are read.
constexpr std::array<const char*, MoodSurvey::COUNT> SUB_MOOD_NAMES{
    "RELAXED", "GLAD",    "SLEEPY",   "ATTENTIVE", "DELIGHTED", "EXCITED", "CHEERFUL", "ALERT",
    "TIRED",   "WORRIED", "DEJECTED", "GLOOMY",    "IMPATIENT", "AFRAID",  "UPSET",    "HATEFUL"};

// Needs a Label somewhere below the toggle. Images with other names keep their sprite.
void Present(Toggle& toggle, const std::string& text, const Sprite& face, bool on) {
    Label& label = *toggle.Owner().FindBelow<Label>();
    label.SetText(text);
    UseLocalizedFont(label);
    for (const Object* part : toggle.Owner().Subtree()) {
        Image* image = part->Find<Image>();
        if (image && (part->Name() == "Image" || part->Name() == "Checkmark")) image->sprite = face;
    }
    toggle.SetOn(on);
}

std::optional<int> ChosenPosition(const ToggleGroup& group) {
    const std::vector<Toggle*> toggles = group.Toggles();
    const auto chosen = std::ranges::find_if(toggles, &Toggle::IsOn);
    if (chosen == toggles.end()) return std::nullopt;
    // The position counts within the group's own list, so that list has to follow the order of the
    // button arrays, or the wrong mood is stored.
    return static_cast<int>(chosen - toggles.begin());
}

}  // namespace

void MoodSurvey::OnEnable() {
    mainBackButton->Owner().SetActive(backable);
    submitButton->interactable = true;
    // Clears what an earlier showing left, so MoodSelected gives NONE until a sub-mood is
    // submitted.
    mainMoodSelected = subMoodSelected = NONE;
    TurnToPage(1);
    for (int i = 0; i < CHOICES; ++i) {
        Present(*mainMoodButtons[i], Localized(MainMoodToText(i)), moodIcons.at(mainMoodAssignedIcons[i]),
                i == 0);
    }
}

void MoodSurvey::SubmitMainMood() {
    mainMoodSelected = ChosenPosition(*mainMoodToggleGroup).value_or(CALM);
    subMoodSelected = NONE;
    LogDebug("Main mood: {}", formats::ToUpper(MainMoodToText(mainMoodSelected)));
    // The second page is filled from mainMoodSelected, so this has to follow the assignment above.
    ShowSubMoods();
    TurnToPage(2);
}

void MoodSurvey::SubmitSubMood() {
    const std::optional<int> position = ChosenPosition(*subMoodToggleGroup);
    // With SAD (2) and the second toggle (1), this is 2 * 4 + 1 = 9, WORRIED. It is stored before
    // Proceed, so that listeners can already read it.
    subMoodSelected = position ? mainMoodSelected * CHOICES + *position : RELAXED;
    LogDebug("Sub-mood: {}", MoodName(subMoodSelected));
    Proceed();
}

void MoodSurvey::BackToMainMood() {
    TurnToPage(1);
    subMoodSelected = NONE;
}

void MoodSurvey::ShowSubMoods() {
    const std::string question = formats::ReplaceAll(Localized("UI_CanYouDescribeYourMood"), "\n", " ");
    subMoodHeaderUI->SetText(
        formats::ReplaceAll(question, "@", Localized(MAIN_MOODS.at(mainMoodSelected).noun)));
    UseLocalizedFont(*subMoodHeaderUI);

    for (int i = 0; i < CHOICES; ++i) {
        const int mood = mainMoodSelected * CHOICES + i;
        // Puts each word on a line of its own, whatever language the text is in, provided that
        // spaces part the words.
        const std::string wordPerLine = formats::ReplaceAll(Localized(MoodIndexToText(mood)), " ", "\n");
        Present(*subMoodButtons[i], wordPerLine, moodIcons.at(subMoodAssignedIcons[mood]), i == 0);
    }
}

void MoodSurvey::TurnToPage(int page) {
    Owner().Get<Animator>().SetInteger("Page", page);
}

std::array<int, 2> MoodSurvey::CoordinatesOfMood(int mood) {
    for (int row = 0; row < CHOICES; ++row) {
        for (int column = 0; column < CHOICES; ++column) {
            // RELAXED is found at row 0, column 3.
            if (moodPlane[row][column] == mood) return {row, column};
        }
    }
    return {-1, -1};
}

std::string MoodSurvey::MoodName(int mood) {
    return mood >= 0 && mood < COUNT ? SUB_MOOD_NAMES[mood] : "NULL";
}

std::string MoodSurvey::MoodIndexToText(int mood) {
    const std::string name = MoodName(mood);
    // "RELAXED" becomes "Relaxed". The name is never empty, since a number out of range yields
    // "NULL", which becomes "Null".
    return name.front() + formats::ToLower(name.substr(1));
}

int MoodSurvey::MoodTextToIndex(std::string_view text) {
    const std::string upperCase = formats::ToUpper(text);
    // Counting down makes the highest match win: "glad but tired" gives TIRED (8), not GLAD (1).
    // RELAXED needs no test, as it is also the answer when nothing matches.
    for (int mood = COUNT - 1; mood > RELAXED; --mood) {
        if (formats::Contains(upperCase, SUB_MOOD_NAMES[mood])) return mood;
    }
    return RELAXED;
}

std::string MoodSurvey::MainMoodToText(int mainMood) {
    return MAIN_MOODS.at(mainMood).label;
}

}  // namespace exercises
