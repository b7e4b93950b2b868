/*
 * Runs the whole app on a simulated device and checks the history tab: which records it lists, how
 * it words them, when it rebuilds the list and what a replayed summary shows. The fixture gets the
 * app past its download and signs in by setting the profile's flag. Each test then clears the
 * profile's record list, fills it as needed and calls Open, which loads the main menu again and
 * taps through to the tab. Records are appended oldest first and rows run newest first, so the
 * last record pushed is row 0.
 */
#include <climits>

#include <gmock/gmock.h>

#include "account/screens/UserAccountPanel.h"
#include "account/session/Profile.h"
#include "account/store/SaveLoadManager.h"
#include "exercises/history/HistoryBrainTrackerLogEntry.h"
#include "exercises/history/HistoryLogEntry.h"
#include "exercises/history/HistoryLogManager.h"
#include "exercises/summary/SessionFigures.h"
#include "formats/Zip.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/menu/ActivityTutorial.h"
#include "foundation/popups/PopUpPanel.h"
#include "scenes/App.h"
#include "scenes/Prelude.h"
#include "scenes/kit/Theme.h"
#include "support/Sounds.h"
#include "support/Stage.h"

namespace scenes {
namespace {

using namespace std::chrono_literals;

/// The whole app, signed in on its main menu, with the records that a test gives it.
class HistoryTab : public testing::Test, public support::Stage {
protected:
    HistoryTab() {
        Boot();
        // Nine hours ahead of UTC, a session that ends at 23:30 UTC falls on the next local day at
        // 08:30. That is why the expected dates are one day later than those in the records.
        device.clock.SetUtcOffset(9h);
        // The content must be on the server before the launch, because the app downloads it on the
        // way to the main menu.
        device.server.OfferContent("maruva_a_4", formats::WriteZip({{"Bell.ogg", support::ToneOgg(0.1)}}));
        LaunchApp(device.settings.build);
        Run(3s);
        PopUpPanel::instance->yesButton->onClick.Raise();  // To the download.
        // Waits up to 60 simulated seconds and stops as soon as the account panel exists, so the
        // exact length of the download does not matter.
        for (int second = 0; second < 60 && !UserAccountPanel::instance; ++second) Run(1s);
        Profile::instance->isLoggedIn = true;
        Records().push_back(
            std::make_shared<ClassicExerciseRecord>());  // No tutorial for someone who has one.
    }

    using Stage::Run;

    // Returns a reference to the profile's own list, so what a test clears or adds is what the app
    // sees.
    static ExerciseRecords& Records() { return Profile::instance->GetPlayerData()->exerciseRecord; }

    /// A Listen session at the beach, with a headband, that ended on that day at 23:30 UTC.
    static std::shared_ptr<ClassicExerciseRecord> Session(int day) {
        // A fresh record on each call, so a test can change one without touching the others. The
        // day is padded to two digits: 1 gives 2026-12-01T23:30:00Z, which the tab shows as
        // 2026/12/02. The duration is left at its default, so tests that depend on it set it
        // themselves.
        auto record = std::make_shared<ClassicExerciseRecord>();
        record->method = "Listen";
        record->exerciseNumber = 1;
        record->mode = "Listen1_Title";
        record->endTime = fmt::format("2026-12-{:02}T23:30:00Z", day);
        record->moodAtEnd = "RELAXED";
        record->isWithKelvirune = true;
        record->changeInRelaxation = 14;
        record->mindfulnessEnd = 60;
        record->mentalState = "0.500,0.500,0";
        return record;
    }

    /// Past whatever greets the user, to the history tab.
    HistoryLogManager& Open() {
        Scenes().Load(MAIN_MENU_SCENE);
        Run(2s);
        ActivityTutorial::instance->HideTutorial();
        UserAccountPanel::instance->connectToKelviruneQuestion->SetActive(false);
        Run(1s);
        Tap(*Scenes().Root().FindByName("TabBar")->FindByName("History"));
        Run(1s);
        return *Scenes().Root().FindBelow<HistoryLogManager>();
    }

    // Fits rows of exercise sessions; rows of recordings carry a HistoryBrainTrackerLogEntry
    // instead. A missing row throws at the call to at.
    static HistoryLogEntry& Row(const HistoryLogManager& manager, int index) {
        return manager.Rows().at(index)->Get<HistoryLogEntry>();
    }

    static bool Shows(const Object& object) { return object.IsActive(); }
};

TEST_F(HistoryTab, ListsTheNewestThirtyNewestFirstInLocalDates) {
    Records().clear();
    for (int day = 1; day <= 28; ++day) Records().push_back(Session(day));
    // Now there are 45 records: indices 0 to 27 hold days 1 to 28, and 28 to 44 repeat day 28. The
    // newest thirty are therefore indices 15 to 44.
    for (int more = 0; more < 17; ++more) Records().push_back(Session(28));
    Records()[44]->endTime = "2026-12-31T23:30:00Z";
    // 10:00 UTC is 19:00 local time, so this date does not move to the next day. Index 15 is now
    // the earliest by time but must still be listed, as row 29: the cut goes by position in the
    // list and not by end time.
    Records()[15]->endTime = "2026-12-01T10:00:00Z";

    const HistoryLogManager& manager = Open();
    ASSERT_EQ(manager.Rows().size(), 30u);
    EXPECT_EQ(Row(manager, 0).dateText->Text(), "2027/01/01");
    EXPECT_EQ(Row(manager, 29).dateText->Text(), "2026/12/01");
    EXPECT_EQ(Row(manager, 0).exerciseText->Text(), "A day at the beach");
    EXPECT_EQ(Row(manager, 0).moodText->Text(), "Relaxed");
    EXPECT_FALSE(Shows(*manager.noActivity));
    EXPECT_FALSE(Shows(*manager.loadingScreen));
}

TEST_F(HistoryTab, WithoutRecordsOnlyTheEmptyStateShows) {
    Records().clear();
    const HistoryLogManager& manager = Open();
    EXPECT_TRUE(manager.Rows().empty());
    EXPECT_TRUE(Shows(*manager.noActivity));
    EXPECT_FALSE(Shows(*manager.loadingScreen));
}

TEST_F(HistoryTab, ARefreshRebuildsTheListOnlyWhenTheLanguageOrTheRecordsChanged) {
    Records().clear();
    Records().push_back(Session(1));
    Records().push_back(Session(2));
    HistoryLogManager& manager = Open();
    // Counts builds by a line in the log, so the wording of that line is part of what this test
    // relies on.
    const auto builds = [this] { return Logged("POPULATE LOG CALLED"); };
    const int first = builds();

    // Nothing has changed since Open, so the call must neither build again nor leave the loading
    // screen up.
    manager.PrepareToPopulateLog();
    EXPECT_EQ(builds(), first);
    EXPECT_FALSE(manager.IsLoading() || Shows(*manager.loadingScreen));

    Records().push_back(Session(3));
    // No time runs between this call and the checks, so the rebuild has to finish within the call.
    manager.PrepareToPopulateLog();
    EXPECT_EQ(builds(), first + 1);
    ASSERT_EQ(manager.Rows().size(), 3u);
    EXPECT_EQ(Row(manager, 0).dateText->Text(), "2026/12/04");

    // Changing the language is enough to trigger a rebuild, without a call to the manager. The
    // count stays at three because the new rows replace the old ones.
    TextHandler::instance->SetLanguage(Language::DE);
    EXPECT_EQ(builds(), first + 2);
    EXPECT_EQ(manager.Rows().size(), 3u);
}

TEST_F(HistoryTab, RecordsThatArriveWhileTheTabIsOpenJoinTheList) {
    Records().clear();
    const HistoryLogManager& manager = Open();
    const int builds = Logged("POPULATE LOG CALLED");
    Run(3.5s);
    EXPECT_EQ(Logged("POPULATE LOG CALLED"), builds) << "an empty list is built again while nothing comes";

    Records().push_back(Session(1));
    Records().push_back(Session(2));
    // Nobody calls PrepareToPopulateLog here: the open tab has to notice the new records by itself
    // within a second and a half.
    Run(1.5s);
    EXPECT_EQ(manager.Rows().size(), 2u);
    EXPECT_FALSE(Shows(*manager.noActivity));
}

TEST_F(HistoryTab, FiguresShowInWordsAndColours) {
    // The first five values go into a record; the rest are the texts and colours that its row must
    // show.
    struct Case {
        bool withHeadband;
        int change, mindfulnessEnd, attention, relaxation;
        const char *relaxationText, *mindfulnessText;
        Color relaxationColor, mindfulnessColor;
    };
    // The fourth case has a mindfulness of 0 with averages of 30 and 60, and must read "Needs
    // focus" and not "Decreased". The last repeats the figures of the first without a headband, so
    // both columns must show dashes whatever the record holds.
    const Case cases[] = {
        {true, 14, 60, 0, 0, "+14%", "Increased", theme::green, theme::green},
        {true, 0, 53, 0, 0, "No change", "No change", theme::yellow, theme::yellow},
        {true, -7, 40, 0, 0, "-7%", "Decreased", theme::orange, theme::orange},
        {true, -7, 0, 30, 60, "-7%", "Needs focus", theme::orange, theme::orange},
        {false, 14, 60, 0, 0, "--", "--", theme::softText, theme::softText},
    };
    Records().clear();
    for (const Case& each : cases) {
        auto record = Session(1);
        record->isWithKelvirune = each.withHeadband;
        record->changeInRelaxation = each.change;
        record->mindfulnessEnd = each.mindfulnessEnd;
        record->avgAttentionEnd = each.attention;
        record->avgRelaxationEnd = each.relaxation;
        // Inserting at the front leaves the first case at the end of the list, where the newest
        // record belongs, so row i matches cases[i].
        Records().insert(Records().begin(), record);
    }
    const HistoryLogManager& manager = Open();
    for (int i = 0; i < std::ssize(cases); ++i) {
        const HistoryLogEntry& row = Row(manager, i);
        EXPECT_EQ(row.relaxationText->Text(), cases[i].relaxationText) << i;
        EXPECT_EQ(row.mindfulnessText->Text(), cases[i].mindfulnessText) << i;
        EXPECT_EQ(row.relaxationText->color, cases[i].relaxationColor) << i;
        EXPECT_EQ(row.mindfulnessText->color, cases[i].mindfulnessColor) << i;
    }
}

TEST_F(HistoryTab, OddRecordsFromTheServerGiveSensibleRows) {
    Records().clear();
    auto odd = Session(1);
    odd->method = "Jump";
    odd->exerciseNumber = 99;
    odd->endTime = "yesterday";
    odd->moodAtEnd = "SOMEWHAT";
    Records().push_back(odd);
    auto listen = Session(2);
    listen->exerciseNumber = -4;
    Records().push_back(listen);
    Records().push_back(Session(3));

    // Row 0 is the ordinary session, row 1 the known method with exercise number -4, and row 2 the
    // record with an unknown method.
    const HistoryLogManager& manager = Open();
    const HistoryLogEntry& known = Row(manager, 0);
    for (int i : {1, 2}) {
        const HistoryLogEntry& row = Row(manager, i);
        EXPECT_EQ(row.exerciseImage->sprite, row.neutralImage) << i;
        // Without this check the test would also pass if the ordinary session showed the neutral
        // image.
        EXPECT_NE(row.exerciseImage->sprite, known.exerciseImage->sprite) << i;
    }
    // An end time that cannot be read gives dashes, and an unknown mood hides its whole group.
    EXPECT_EQ(Row(manager, 2).dateText->Text(), "--");
    EXPECT_FALSE(Shows(*Row(manager, 2).moodGroup));
    EXPECT_TRUE(Shows(*known.moodGroup));
}

TEST_F(HistoryTab, AReplayShowsTheSessionsFiguresAndStoresNothing) {
    // Relaxation steps up after 30 seconds; the session is the last 105 of them.
    std::vector<float> relaxation(115, 0.7f);
    // With 115 readings and a duration of 105, the first 10 lie outside the session, so the step
    // comes after 20 of its seconds.
    std::fill_n(relaxation.begin(), 30, 0.5f);
    auto record = Session(26);
    record->mentalState = exercises::MentalStateText(std::vector(115, 0.84f), relaxation);
    record->duration = 105;
    record->moodAtStart = "WORRIED";
    Records().clear();
    Records().push_back(record);

    HistoryLogManager& manager = Open();
    Tap(Row(manager, 0).viewSummaryBtn->Owner());
    Run(1s);
    const SummaryPanel& summary = *manager.summaryPanel;
    ASSERT_TRUE(Shows(summary.Owner()));
    EXPECT_EQ(summary.dateText->Text(), "2026/12/27");
    EXPECT_EQ(summary.exerciseTypeText->Text(), "Listen");
    EXPECT_EQ(summary.exerciseNameText->Text(), "A day at the beach");
    // Worked out by hand: smoothing puts the step's first second at 0.57, so relaxation is entered a second
    // later than the raw readings would have it.
    EXPECT_EQ(summary.improvementInRelaxUI->Text(), "+17%");
    EXPECT_EQ(summary.timeTakenEnterRelaxUI->Text(), "00:22");
    // The first 21 seconds do not count as relaxed, which makes the 22nd the one of entry and
    // leaves 105 - 21 = 84 seconds, or 01:24.
    EXPECT_EQ(summary.totalDurationInRelaxUI->Text(), "01:24 / 01:45");
    EXPECT_EQ(summary.summaryItems[1].value->Text(), "Relaxed");
    EXPECT_EQ(Records().size(), 1u);
    // Compares the pointers, so the list must still hold the very same record and not an equal
    // copy.
    EXPECT_EQ(Records()[0], record);

    Tap(*summary.Owner().FindByName("Done"));
    Run(1s);
    EXPECT_FALSE(Shows(summary.Owner()));
    EXPECT_TRUE(Shows(manager.Owner()));
    // Opened a second time because the Back key has to close the summary just as the Done button
    // does.
    Tap(Row(manager, 0).viewSummaryBtn->Owner());
    Run(1s);
    PressKey(Key::Back);
    Run(1s);
    EXPECT_FALSE(Shows(summary.Owner()));
}

TEST_F(HistoryTab, AReplayOfASessionThatKeptNoMoodShowsNone) {
    auto answered = Session(2);
    answered->moodAtStart = "WORRIED";
    auto unanswered = Session(1);
    // The two moods are missing in different ways, one as the text "NULL" and one as an empty
    // string; both must count as no mood.
    unanswered->moodAtStart = "NULL";
    unanswered->moodAtEnd.clear();
    auto recording = std::make_shared<BrainTrackerExerciseRecord>();
    recording->mentalState = "0.5,0.5,0.5,72,97";
    Records().clear();
    Records().push_back(recording);
    Records().push_back(unanswered);
    Records().push_back(answered);

    HistoryLogManager& manager = Open();
    const SummaryPanel& summary = *manager.summaryPanel;
    // The answered one first, so that nothing of its moods may linger.
    Tap(Row(manager, 0).viewSummaryBtn->Owner());
    Run(2s);
    ASSERT_EQ(summary.summaryItems[1].value->Text(), "Relaxed");
    PressKey(Key::Back);
    Run(1s);
    Tap(Row(manager, 1).viewSummaryBtn->Owner());
    Run(2s);
    EXPECT_EQ(summary.summaryItems[1].value->Text(), "");
    EXPECT_EQ(summary.moodChart.moodResultRemark->Text(), "");
    // A fill of 0 keeps the line of the chart hidden, and an alpha of 0 does the same for the icon
    // below.
    EXPECT_EQ(summary.moodChart.moodGraphLineMask->fillAmount, 0);
    EXPECT_EQ(summary.moodRemarkIcon->color.a, 0);
    PressKey(Key::Back);
    Run(1s);

    // Row 2 is a recording, so its entry is fetched by its own type and it opens the other summary
    // panel.
    Tap(manager.Rows().at(2)->Get<HistoryBrainTrackerLogEntry>().viewSummaryBtn->Owner());
    Run(1s);
    const BrainTracker_SummaryPanel& tracker = *manager.brainTracker_SummaryPanel;
    ASSERT_TRUE(Shows(tracker.Owner()));
    EXPECT_EQ(tracker.moodTab.valueUI->Text(), "");
    EXPECT_EQ(tracker.moodChart.moodGraphLineMask->fillAmount, 0);
}

TEST_F(HistoryTab, OddDurationsAndReadingsStillReplay) {
    std::string readings;
    // The remainder is written directly before "0.900", so the first value alternates between
    // 00.900 and 10.900. The negative numbers beside it are odd on purpose too.
    for (int second = 0; second < 90; ++second) readings += fmt::format("{}0.900,-3.5,0,77,-4|", second % 2);
    Records().clear();
    // Against 90 readings, these durations are negative, zero, shorter than the readings and far
    // longer than them.
    for (const int duration : {-5, 0, 70, INT_MAX}) {
        auto session = Session(1);
        session->duration = duration;
        session->mentalState = readings;
        Records().push_back(session);
    }
    auto recording = std::make_shared<BrainTrackerExerciseRecord>();
    recording->duration = -3;
    recording->averageHeartRate = INT_MAX;
    recording->mentalState = "2.5,-1,0.5,99999,-40|0.1,0.2,0.3,-1,250";
    Records().push_back(recording);

    HistoryLogManager& manager = Open();
    for (int i = 0; i < std::ssize(manager.Rows()); ++i) {
        manager.Rows()[i]->Get<Button>().onClick.Raise();  // Some lie below the fold.
        Run(1s);
        // A popup here would mean that the summary was refused instead of opened.
        EXPECT_FALSE(PopUpPanel::instance->GetPopupStatus()) << i;
        PressKey(Key::Back);
        Run(1s);
    }
    EXPECT_TRUE(TakeEscaped().empty());
    // The rows are opened from newest to oldest, so the session pushed first, with a duration of
    // -5, is the last one shown. Its odd value must still be in the record.
    EXPECT_EQ(manager.summaryPanel->record->duration, -5);
}

TEST_F(HistoryTab, ASessionWithoutReadableReadingsOffersNoSummary) {
    auto downloaded = Session(1);
    downloaded->mentalState.clear();
    auto unreadable = Session(2);
    unreadable->mentalStateSession = 17;
    // This text is not empty but holds no numbers, so it must be refused in the same way as the
    // empty one.
    unreadable->mentalState = "x,y,z|";
    Records().clear();
    Records().push_back(downloaded);
    Records().push_back(unreadable);

    HistoryLogManager& manager = Open();
    for (int i : {0, 1}) {
        Tap(Row(manager, i).viewSummaryBtn->Owner());
        Run(0.5s);
        EXPECT_EQ(PopUpPanel::instance->popUpText->Text(), Localized("Popup_CantViewSummary")) << i;
        EXPECT_FALSE(Shows(manager.summaryPanel->Owner())) << i;
        // The popup is closed before the next round taps the other row.
        PopUpPanel::instance->HidePopUp();
        Run(1s);
    }
}

TEST_F(HistoryTab, ARecordingIsListedWithItsAveragesAndReplayedWithoutAnExport) {
    auto recording = std::make_shared<BrainTrackerExerciseRecord>();
    recording->endTime = "2026-12-26T23:30:00Z";
    recording->duration = 3;
    recording->averageAttention = 52;
    recording->averageRelaxation = 61;
    recording->averageMentalWorkload = 35;
    recording->averageHeartRate = 72;
    recording->averageSPO2 = 97;
    recording->moodAtStart = "TIRED";
    recording->moodAtEnd = "GLAD";
    // One of the four readings is unreadable; the recording must replay all the same.
    recording->mentalState = "0.523,0.610,0.347,72,97|0.540,0.598,0.352,73,97|oops|0.1,0.2,0.3,71,98";
    // Copied before its readings are cleared, so the two recordings differ in nothing else. Pushed
    // first, the silent one becomes row 1.
    auto silent = std::make_shared<BrainTrackerExerciseRecord>(*recording);
    silent->mentalState.clear();
    Records().clear();
    Records().push_back(silent);
    Records().push_back(recording);

    HistoryLogManager& manager = Open();
    const auto& row = manager.Rows().at(0)->Get<HistoryBrainTrackerLogEntry>();
    EXPECT_EQ(row.dateText->Text(), "2026/12/27");
    EXPECT_EQ(row.relaxationText->Text(), "61%");
    EXPECT_EQ(row.attentionText->Text(), "52%");
    EXPECT_EQ(row.mentalWorkloadText->Text(), "35%");
    EXPECT_EQ(row.heartRateText->Text(), "72");

    Tap(row.viewSummaryBtn->Owner());
    Run(1s);
    const BrainTracker_SummaryPanel& summary = *manager.brainTracker_SummaryPanel;
    ASSERT_TRUE(Shows(summary.Owner()));
    EXPECT_EQ(summary.dateText->Text(), "2026/12/27");
    // These are the averages stored in the record. Averaging the three readable readings would
    // give about 39, 47 and 33 percent instead of 52, 61 and 35.
    EXPECT_EQ(summary.attentionTab.valueUI->Text(), "52%");
    EXPECT_EQ(summary.relaxationTab.valueUI->Text(), "61%");
    EXPECT_EQ(summary.mentalWorkloadTab.valueUI->Text(), "35%");
    EXPECT_EQ(summary.heartTab.valueUI->Text(), "72");
    EXPECT_EQ(summary.heartTab.value2UI->Text(), "97%");
    EXPECT_EQ(summary.moodTab.valueUI->Text(), "Glad");
    EXPECT_EQ(summary.record->duration, 3);
    EXPECT_EQ(Records().size(), 2u);
    // A replay must leave no trace of an export, neither a line in the log nor a file in the
    // user's folder.
    EXPECT_EQ(Logged("exported"), 0);
    for (const std::string& name : device.files.List(account::SaveLoadManager::GetUserFolder()))
        EXPECT_THAT(name, testing::Not(testing::StartsWith("MentalStates_")));

    PressKey(Key::Back);
    Run(1s);
    EXPECT_FALSE(Shows(summary.Owner()));
    // Stored averages are not enough for a summary: without readings the recording is refused with
    // the popup.
    Tap(manager.Rows().at(1)->Get<HistoryBrainTrackerLogEntry>().viewSummaryBtn->Owner());
    Run(0.5s);
    EXPECT_EQ(PopUpPanel::instance->popUpText->Text(), Localized("Popup_CantViewSummary"));
    EXPECT_FALSE(Shows(summary.Owner()));
}

}  // namespace
}  // namespace scenes
