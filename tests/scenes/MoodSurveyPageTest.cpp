/*
 * Plays a two-page mood survey by touch on a test stage and checks the moods it reports. The
 * fixture builds the survey once, shows it and collects each reported mood in a list. Tests tap
 * buttons found by page and name, then compare that list or what the page shows. Frames have to
 * run between taps, because the pages take time to change.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "exercises/mood/MoodRemark.h"
#include "scenes/exercise/MoodSurveyPage.h"
#include "scenes/start/Localisation.h"
#include "support/Stage.h"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

class MoodSurveyPage : public testing::Test {
protected:
    MoodSurveyPage() {
        survey.OnProceed.Add(survey, [this] { answers.push_back(survey.MoodSelected()); });
        Show();
    }

    void Show() {
        // Switching off and on makes a repeated call a new showing of the same survey, not just a
        // longer wait.
        survey.Owner().SetActive(false);
        survey.Owner().SetActive(true);
        stage.Run(0.5s);
    }

    // Both pages have buttons called Mood4 and Back, so the page is looked up first and the button
    // below it.
    Object& Find(const std::string& page, const std::string& name) {
        return *survey.Owner().FindByName(page)->FindByName(name);
    }

    void Tap(const std::string& page, const std::string& name) {
        stage.Tap(Find(page, name));
        stage.Run(0.5s);
    }

    Texts SubMoodLabels() const {
        Texts texts;
        for (const auto& card : survey.subMoodButtons)
            texts.push_back(card->Owner().FindBelow<Label>()->Text());
        return texts;
    }

    // Members are built in this order: the stage first, since the texts and the survey are both
    // added to it.
    support::Stage stage;
    TextHandler& texts = stage.Add<TextHandler>(SetUpLocalisation);
    MoodSurvey& survey = BuildMoodSurvey(stage.Canvas());
    std::vector<int> answers;
};

TEST_F(MoodSurveyPage, TwoChoicesMakeOneAnswer) {
    Tap("MainMoods", "Mood3");
    Tap("MainMoods", "Next");
    EXPECT_EQ(survey.subMoodHeaderUI->Text(), "How would you describe your sadness?");
    EXPECT_EQ(SubMoodLabels(), (Texts{"Tired", "Worried", "Dejected", "Gloomy"}));
    EXPECT_EQ(Find("SubMoods", "Image").Get<Image>().sprite, survey.moodIcons[MoodSurvey::TIRED]);

    Tap("SubMoods", "Mood3");
    Tap("SubMoods", "Done");
    // The second tap must add nothing to the answers.
    Tap("SubMoods", "Done");
    EXPECT_EQ(answers, std::vector<int>{MoodSurvey::DEJECTED});
}

TEST_F(MoodSurveyPage, GoingBackForgetsTheSubMoodAndThenLeaves) {
    int backs = 0;
    survey.OnBack.Add(survey, [&] { ++backs; });
    Tap("MainMoods", "Next");
    Tap("SubMoods", "Mood4");
    Tap("SubMoods", "Back");
    EXPECT_EQ(backs, 0);
    Tap("MainMoods", "Back");
    EXPECT_EQ(backs, 1);

    // No sub-mood is tapped this time, so a remembered Mood4 from the first visit would show up in
    // the answer.
    Tap("MainMoods", "Mood4");
    Tap("MainMoods", "Next");
    Tap("SubMoods", "Done");
    EXPECT_EQ(answers, std::vector<int>{MoodSurvey::IMPATIENT});
}

TEST_F(MoodSurveyPage, TheShowingAfterASessionStartsAfreshWithNoWayBack) {
    Tap("MainMoods", "Mood2");
    Tap("MainMoods", "Next");
    Tap("SubMoods", "Done");

    survey.backable = false;
    Show();
    EXPECT_EQ(survey.MoodSelected(), MoodSurvey::NONE);
    EXPECT_FALSE(Find("MainMoods", "Back").IsActive());
    // Neither page gets a choice here, and the answer is RELAXED.
    Tap("MainMoods", "Next");
    Tap("SubMoods", "Done");
    EXPECT_EQ(answers, (std::vector<int>{MoodSurvey::DELIGHTED, MoodSurvey::RELAXED}));
}

TEST_F(MoodSurveyPage, ASecondTapOnNextDoesNotLandOnDone) {
    stage.Tap(Find("MainMoods", "Next"));
    // Half the helper's usual wait, so the second tap comes while the pages may still be changing.
    stage.Run(0.25s);
    Tap("MainMoods", "Next");
    EXPECT_TRUE(answers.empty());
}

TEST_F(MoodSurveyPage, EveryMoodHasAFaceAndEveryRemarkItsWords) {
    for (const Sprite& face : survey.moodIcons) EXPECT_TRUE(face);
    for (int pre = 0; pre < MoodSurvey::COUNT; ++pre) {
        for (int post = 0; post < MoodSurvey::COUNT; ++post) {
            const MoodRemark remark = SelectMoodRemark(pre, post);
            // A text equal to its own key counts as missing.
            EXPECT_NE(Localized(remark.remarkKey), remark.remarkKey);
            EXPECT_NE(Localized(remark.descriptionKey), remark.descriptionKey);
        }
    }
}

}  // namespace
}  // namespace scenes
