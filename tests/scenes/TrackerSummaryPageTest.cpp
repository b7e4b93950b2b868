/*
 * Checks the summary page of a long brain recording: the figures on its tabs, its scrolling
 * graphs, and the export of the samples to a locked archive. Recordings are computed from sines,
 * so their length and values are known exactly. Show starts the record, hands over each series and
 * activates the page. The export fixture adds a signed-in account and a fixed clock, finishes the
 * record, and then looks at the user's folder and the stored records.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include <gmock/gmock.h>

#include "account/store/ExerciseRecord.h"
#include "account/store/SaveLoadManager.h"
#include "exercises/session/ExerciseTracker.h"
#include "formats/Zip.h"
#include "foundation/palettes/UIReference.h"
#include "scenes/braintracker/TrackerSummaryPage.h"
#include "scenes/kit/Theme.h"
#include "scenes/start/Localisation.h"
#include "support/Account.h"
#include "support/SevenZip.h"
#include "support/Stage.h"

namespace scenes {
namespace {

using namespace std::chrono_literals;

/// A recording of that many seconds whose readings drift slowly, as a calm mind's do.
struct Recording {
    // Attention stays within 0.2 to 0.8, heart rate within 70 to 74 and oxygen within 96 to 98. A
    // length of 0 gives empty lists.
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
    explicit TrackerSummaryPage(const host::HeadlessDevice::Options& options = {}) : Stage(options) {
        Add<TextHandler>(SetUpLocalisation);
        Add<UIReference>().colors = {theme::green, theme::softText, theme::orange, theme::yellow};
        panel = BuildTrackerSummaryPage(Canvas(), [this] { done = true; });
    }

    void Show(const Recording& recording, float attentionAverage = 0.125f) {
        // The record is started first, as the calls after it add their results. One sample stands
        // for one second, so the sample count is the duration.
        panel->InitializeRecord(static_cast<int>(recording.attention.size()));
        // Raw and smoothed series are the same here; only the average is given separately.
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
        // Pictures are saved only when the variable names a folder, so an ordinary run writes
        // none.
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
    // 12.5 percent shows as 12 and 37.5 as 38: a half goes to the even number. Both averages are
    // exact in binary, so no rounding error decides it.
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

TEST_F(TrackerSummaryPage, ATabShowsItsOwnPage) {
    Show(Recording(150));
    EXPECT_TRUE(Named("AttentionPage").IsActive());
    Tap(Named("RelaxationTab"));
    EXPECT_TRUE(Named("RelaxationPage").IsActive());
    EXPECT_FALSE(Named("AttentionPage").IsActive());
    Tap(Named("HeartTab"));
    // Heart rate and oxygen share a tab, so both graphs must be active together.
    EXPECT_TRUE(panel->spo2Graph->Owner().IsActive());
    EXPECT_TRUE(panel->heartRateGraph->Owner().IsActive());
    EXPECT_FALSE(Named("RelaxationPage").IsActive());
}

TEST_F(TrackerSummaryPage, TheMarkersFollowTheGraphAsItScrolls) {
    Show(Recording(150));
    const BrainTracker_SummaryPanel_Graph& graph = *panel->attentionGraph;
    const auto markers = [&] { return graph.timeMarker1->Text() + " " + graph.timeMarker2->Text(); };
    // The view covers 60 seconds, and the markers name the times at its two ends.
    EXPECT_EQ(markers(), "00:00 01:00");

    const Vec2 middle = rig::CenterOf(graph.Owner());
    // A drag this long reaches the end of the recording: 150 - 60 = 90 seconds on the left, 150 on
    // the right.
    Drag(middle, middle - Vec2{1000, 0}, 0.3s, 0.2s);
    Run(1s);
    EXPECT_EQ(markers(), "01:30 02:30");
    Shot("scrolled");

    Show(Recording(45));
    // A recording shorter than the view fills it completely and leaves nothing to scroll, so the
    // same drag changes no marker.
    EXPECT_EQ(markers(), "00:00 00:45");
    EXPECT_EQ(graph.rawGraph->lineRenderer->Points().size(), 45);
    Drag(middle, middle - Vec2{1000, 0}, 0.3s, 0.2s);
    Run(1s);
    EXPECT_EQ(markers(), "00:00 00:45");
}

TEST_F(TrackerSummaryPage, ALongRecordingDrawsOnlyAroundWhatIsInSight) {
    Show(Recording(7200));
    const BrainTracker_SummaryPanel_Graph& graph = *panel->attentionGraph;
    // Half of the scrollable 7200 - 60 seconds is 3570, or 59:30, and the view ends 60 seconds
    // later.
    graph.scrollView->SetHorizontalPosition(0.5f);
    Run(0.5s);
    EXPECT_EQ(graph.timeMarker1->Text() + " " + graph.timeMarker2->Text(), "59:30 60:30");
    for (const LineGraph* line : {graph.rawGraph.Get(), graph.smoothenedGraph.Get()}) {
        const std::vector<Vec2> points = line->lineRenderer->Points();
        // The line holds only the samples of the view and a few beyond it, however long the
        // recording is.
        EXPECT_LE(points.size(), BrainTracker_SummaryPanel_Graph::MAX_SAMPLESIZE_IN_VIEW + 4);
        // The points in sight are those of the middle of the recording.
        const Rect view = graph.Transform().WorldRect();
        const Affine toWorld = line->Transform().ToWorld();
        const auto inSight = std::ranges::count_if(points, [&](Vec2 point) {
            // Points are measured from the corner of the line's rectangle but mapped from its
            // pivot, so the pivot's offset is taken off first.
            const float x = toWorld.Map(point - line->Transform().Size() * line->Transform().Pivot()).x;
            return x >= view.x && x <= view.Max().x;
        });
        // One sample a second makes 60 in sight, give or take one at either edge.
        EXPECT_NEAR(inSight, 60, 2);
    }
}

TEST_F(TrackerSummaryPage, WildReadingsStillMakeAPage) {
    using Limits = std::numeric_limits<float>;
    // Mixes values that aren't numbers, infinite ones and ones out of range. The calls below also
    // pair series of different lengths, a negative duration and mood numbers that don't exist.
    const std::vector<float> wild{Limits::quiet_NaN(), Limits::infinity(), -1e30f, 2, -Limits::infinity()};
    panel->InitializeRecord(-5);
    panel->SetAttentionResults(wild, {}, Limits::quiet_NaN());
    panel->SetRelaxationResults({}, wild, 1e30f);
    panel->SetMentalWorkloadResults(wild, std::vector(70, 0.5f), -3);
    panel->SetHeartRate({-5, 100000, 72}, -1);
    panel->SetSpo2({-1, 300}, 400);
    panel->SetMoodResults(-1, 99, false);
    panel->Owner().SetActive(true);
    Run(0.5s);
    for (const char* tab : {"AttentionTab", "RelaxationTab", "WorkloadTab", "HeartTab", "MoodTab"}) {
        Tap(Named(tab));
        Run(0.3s);
        // Each tab is painted as well, since its graph is drawn only then.
        Paint();
    }
    // An average that is not a number shows as 0%, and an unknown mood as an empty text.
    EXPECT_EQ(panel->attentionTab.valueUI->Text(), "0%");
    EXPECT_EQ(panel->moodTab.valueUI->Text(), "");
}

class TrackerExport : public TrackerSummaryPage {
protected:
    // The account options go to the device when the stage is built; profile, sign-in and tracker
    // follow once it exists.
    TrackerExport() : TrackerSummaryPage(support::AccountOptions()) {
        support::AddProfile(*this);
        support::SignIn(*this);
        Add<ExerciseTracker>();
        panel->exportPassword = PASSWORD;
    }

    /// Ends the recording on that second.
    void Finish(int second = 7) {
        using namespace std::chrono;
        // The archive is named after this moment, so the clock is set before the record is
        // finished. Second 7 gives the name its ending, 07.
        device.clock.SetUtcNow(sys_days(year(2026) / 3 / 4) + 21h + 30min + seconds(second));
        panel->FinishUpRecord();
        // Gives the storing and the upload time to end before a test looks at the results.
        Run(2s);
    }

    static std::string Folder() { return account::SaveLoadManager::GetUserFolder(); }
    static std::vector<std::string> Files() {
        std::vector<std::string> names = Device().files.List(Folder());
        // Sorted, so that the order in which the folder lists its files doesn't matter.
        std::ranges::sort(names);
        return names;
    }
    static std::size_t StoredCount() {
        // Loads the stored data again before counting, so the count is that of the saved records.
        EXPECT_TRUE(account::SaveLoadManager::Load());
        return account::SaveLoadManager::GetPlayerData()->exerciseRecord.size();
    }

    static constexpr const char* PASSWORD = "2468";
    static constexpr const char* NAME = "MentalStates_2026-03-04_21:30:07";
};

TEST_F(TrackerExport, LocksTheSamplesInOneArchiveAndHandsTheRecordOver) {
    Show(Recording(3));
    Finish();
    // Samples are parted by bars and values by commas, in the order attention, relaxation,
    // workload, heart rate, oxygen. The second attention is 0.5 + 0.3 * sin(1/7) = 0.543.
    const std::string text = "0.500,0.800,0.300,70,96|0.543,0.799,0.320,71,97|0.585,0.797,0.339,72,98";
    EXPECT_EQ(panel->record->mentalState, text);
    EXPECT_EQ(Files(), (std::vector<std::string>{NAME + std::string(".zip"), "gameDB.zip"}));

    const std::string path = Folder() + "/" + NAME + ".zip";
    const std::string archive = Device().files.Read(path);
    const formats::ZipReader reader(archive, PASSWORD);
    EXPECT_EQ(reader.Names(), std::vector{NAME + std::string(".csv")});
    EXPECT_EQ(reader.Read(NAME + std::string(".csv"), 1 << 20), text);
    // With another password the samples can't be read.
    EXPECT_THROW(formats::ZipReader(archive, "1357").Read(NAME + std::string(".csv"), 1 << 20),
                 formats::FormatError);
    // An independent program must accept the archive with the right password and reject it with a
    // wrong one, which shows that the file isn't readable only by the code that wrote it.
    EXPECT_TRUE(support::SevenZip({"t", "-p" + std::string(PASSWORD), path}));
    EXPECT_FALSE(support::SevenZip({"t", "-p1357", path}));

    const auto& stored = *account::SaveLoadManager::GetPlayerData()->exerciseRecord.at(0);
    EXPECT_EQ(stored.mentalState, text);
    EXPECT_EQ(stored.uploadStatus, account::UploadStatus::Uploaded);
}

TEST_F(TrackerExport, AFailedExportIsLoggedAndTheRecordStillStoredOnce) {
    // A folder in the archive's place makes writing the archive fail.
    Device().files.CreateFolder(Folder() + "/" + NAME + ".zip");
    Show(Recording(3));
    Finish();
    // Finishing a second time must neither log the failure again nor store another record.
    panel->FinishUpRecord();
    Run(2s);
    EXPECT_EQ(Logged("could not be exported"), 1);
    EXPECT_EQ(StoredCount(), 1);
    // The name ending in .zip is the folder made above, not an archive.
    EXPECT_EQ(Files(), (std::vector<std::string>{NAME + std::string(".zip"), "gameDB.zip"}));
}

TEST_F(TrackerExport, ARecordingWithoutASampleExportsNothing) {
    // Without samples there is nothing to put in an archive, but the record is still stored, with
    // zeros and an empty text.
    Show(Recording(0), 0);
    Finish();
    EXPECT_EQ(Files(), std::vector<std::string>{"gameDB.zip"});
    // The list holds records by their base type; the cast also checks that this one came back as a
    // tracker record.
    const auto* stored = dynamic_cast<const account::BrainTrackerExerciseRecord*>(
        account::SaveLoadManager::GetPlayerData()->exerciseRecord.at(0).get());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mentalState, "");
    EXPECT_EQ(stored->averageAttention, 0);
    EXPECT_EQ(stored->duration, 0);
}

}  // namespace
}  // namespace scenes
