#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "account/store/ExerciseRecord.h"
#include "foundation/palettes/UIReference.h"
#include "scenes/braintracker/TrackerSummaryPage.h"
#include "scenes/kit/Theme.h"
#include "scenes/start/Localisation.h"
#include "support/Stage.h"

namespace scenes {
namespace {

using namespace std::chrono_literals;

/// A recording of that many seconds whose readings drift slowly, as a calm mind's do.
struct Recording {
    explicit Recording(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            const float t = static_cast<float>(i);
            attention.push_back(0.5f + 0.3f * std::sin(t / 7));
            relaxation.push_back(0.6f + 0.2f * std::cos(t / 11));
            workload.push_back(0.3f + 0.1f * std::sin(t / 5));
            heartRate.push_back(70 + i % 5);
            spo2.push_back(96 + i % 3);
        }
    }

    std::vector<float> attention, relaxation, workload;
    std::vector<int> heartRate, spo2;
};

class TrackerSummaryPage : public testing::Test, public support::Stage {
protected:
    TrackerSummaryPage() {
        Add<TextHandler>(SetUpLocalisation);
        Add<UIReference>().colors = {theme::green, theme::softText, theme::orange, theme::yellow};
        panel = BuildTrackerSummaryPage(Canvas(), [this] { done = true; });
    }

    void Show(const Recording& recording, float attentionAverage = 0.125f) {
        panel->InitializeRecord(static_cast<int>(recording.attention.size()));
        panel->SetAttentionResults(recording.attention, recording.attention, attentionAverage);
        panel->SetRelaxationResults(recording.relaxation, recording.relaxation, 0.375f);
        panel->SetMentalWorkloadResults(recording.workload, recording.workload, 0.3f);
        panel->SetHeartRate(recording.heartRate, 72);
        panel->SetSpo2(recording.spo2, 97);
        panel->SetMoodResults(9, 0, false);
        panel->Owner().SetActive(true);
        Run(0.5s);
    }

    using Stage::Run;

    Object& Named(const char* name) { return *panel->Owner().FindByName(name); }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("TRACKER_SHOTS")) {
            Paint();
            SaveShot(std::string(folder) + "/" + name + ".png");
        }
    }

    Ref<BrainTracker_SummaryPanel> panel;
    bool done = false;
};

TEST_F(TrackerSummaryPage, ShowsTheFiguresOnTheTabs) {
    Show(Recording(150));
    EXPECT_EQ(panel->attentionTab.valueUI->Text(), "12%");
    EXPECT_EQ(panel->relaxationTab.valueUI->Text(), "38%");
    EXPECT_EQ(panel->mentalWorkloadTab.valueUI->Text(), "30%");
    EXPECT_EQ(panel->heartTab.valueUI->Text(), "72");
    EXPECT_EQ(panel->heartTab.value2UI->Text(), "97%");
    EXPECT_EQ(panel->moodTab.valueUI->Text(), "Relaxed");
    Shot("attention");
    Tap(Named("HeartTab"));
    Run(0.5s);
    Shot("heart");
    Tap(Named("MoodTab"));
    Run(0.5s);
    Shot("mood");
    Tap(Named("Done"));
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace scenes
