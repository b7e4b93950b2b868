#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Sprite.h"
#include "exercises/Prelude.h"

namespace exercises {

/// Asks for the user's mood in two steps, before and after a session: a main mood, then one of its sub-moods.
/// The two pages are the values 1 and 2 of "Page" in its object's animator. Each showing starts afresh.
class MoodSurvey : public Component {
public:
    /// How many moods a page offers.
    static constexpr int CHOICES = 4;
    /// No main mood or sub-mood.
    static constexpr int NONE = -1;

    enum MAINMOOD { CALM, HAPPY, SAD, ANGRY };

    // clang-format off
    /// The main mood times `CHOICES`, plus the position on the second page.
    enum SUBMOOD {
        RELAXED,   GLAD,    SLEEPY,   ATTENTIVE,
        DELIGHTED, EXCITED, CHEERFUL, ALERT,
        TIRED,     WORRIED, DEJECTED, GLOOMY,
        IMPATIENT, AFRAID,  UPSET,    HATEFUL,
        COUNT
    };

    /// A lower row is more relaxed, a higher column happier.
    static constexpr int moodPlane[CHOICES][CHOICES] = {
        {DEJECTED, TIRED,     SLEEPY,    RELAXED},
        {GLOOMY,   WORRIED,   ATTENTIVE, GLAD},
        {UPSET,    IMPATIENT, CHEERFUL,  DELIGHTED},
        {HATEFUL,  AFRAID,    ALERT,     EXCITED},
    };
    // clang-format on

    /// Each has a label below it, and shows its face in the images named "Image" or "Checkmark".
    std::array<Ref<Toggle>, CHOICES> mainMoodButtons;
    std::array<Ref<Toggle>, CHOICES> subMoodButtons;
    std::vector<Sprite> moodIcons;
    /// Indices into `moodIcons`.
    std::array<int, CHOICES> mainMoodAssignedIcons{};
    std::array<int, COUNT> subMoodAssignedIcons{};
    Ref<ToggleGroup> mainMoodToggleGroup;
    Ref<ToggleGroup> subMoodToggleGroup;
    Ref<Label> subMoodHeaderUI;
    Ref<Button> mainBackButton;
    Ref<Button> submitButton;
    /// Whether the next showing offers a way back from its first page.
    bool backable = true;

    int mainMoodSelected = NONE;
    int subMoodSelected = NONE;

    /// The user went back from the first page.
    Event<> OnBack;
    /// A sub-mood was submitted.
    Event<> OnProceed;

    int MoodSelected() const { return subMoodSelected; }

    void SubmitMainMood();
    void SubmitSubMood();
    void BackToMainMood();
    void Back() { OnBack.Raise(); }
    void Proceed() { OnProceed.Raise(); }

    /// Its row and column in `moodPlane`, or -1 for both.
    static std::array<int, 2> CoordinatesOfMood(int mood);
    /// A sub-mood as records and the server hold it: "RELAXED". What is no sub-mood is "NULL".
    static std::string MoodName(int mood);
    /// The message key of a sub-mood: "Relaxed".
    static std::string MoodIndexToText(int mood);
    /// The last sub-mood whose name the text contains, in any case, or else 0.
    static int MoodTextToIndex(std::string_view text);
    /// The message key of a main mood: "Calm".
    static std::string MainMoodToText(int mainMood);

private:
    void OnEnable() override;

    void ShowSubMoods();
    void TurnToPage(int page);
};

}  // namespace exercises
