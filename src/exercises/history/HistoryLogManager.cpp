/*
 * Builds the history list from the stored records and connects each row's button to a replay or a
 * refusal. Both ways in, `OnEnable` and `PrepareToPopulateLog`, clear the old rows and then run
 * `PopulateLog`, which takes the newest records and makes a row by the record's type. Rows are
 * borrowed from the object pool and kept in `logEntryList` until `DeleteRows` gives them back. The
 * language, user and record count of the last filled list are remembered, to tell whether it is
 * still current.
 */
#include "exercises/history/HistoryLogManager.h"

#include "account/store/SaveLoadManager.h"
#include "engine/tasks/Waits.h"
#include "exercises/history/HistoryBrainTrackerLogEntry.h"
#include "exercises/history/HistoryLogEntry.h"
#include "exercises/history/HistoryReplays.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/panels/UIObject.h"
#include "foundation/popups/PopUpPanel.h"

namespace exercises {
namespace {

/// The store is what the profile mirrors: it holds the local records and, after a login, the server's.
std::shared_ptr<account::PlayerData> CurrentPlayerData() {
    return account::SaveLoadManager::GetPlayerData();
}

// Without player data the id is -1 and the count below is 0, so callers need no null check of
// their own.
int UserIdOf(const std::shared_ptr<account::PlayerData>& data) {
    return data ? data->userProfile.userID : -1;
}

int RecordCountOf(const std::shared_ptr<account::PlayerData>& data) {
    return data ? static_cast<int>(data->exerciseRecord.size()) : 0;
}

std::string MoodOf(const account::ExerciseRecord& record) {
    const std::string key = MoodKey(record.moodAtEnd);
    // An unknown mood has no key, and its empty text is what makes the row hide its mood group.
    return key.empty() ? "" : formats::Capitalized(Localized(key));
}

}  // namespace

void HistoryLogManager::OnEnable() {
    playerData = CurrentPlayerData();
    ToggleLoadingScreen(true);
    // Goes through the task slot, so the list is filled a little later, while the loading screen
    // is already up.
    Restart(populateLogTask, BuildLog());
}

void HistoryLogManager::PrepareToPopulateLog() {
    const std::shared_ptr<account::PlayerData> data = CurrentPlayerData();
    // The remembered count starts at -1, which no real count equals, so the first call always gets
    // past this check.
    if (languageDisplayed == TextHandler::GetLanguage() && totalExerciseRecords == UserIdOf(data) &&
        currentDisplayCount == RecordCountOf(data)) {
        return ToggleLoadingScreen(false);
    }
    DeleteRows();
    ToggleLoadingScreen(true);
    PopulateLog();
}

void HistoryLogManager::ToggleLoadingScreen(bool status) {
    isLoading = status;
    loadingScreen->SetActive(status);
}

Task HistoryLogManager::BuildLog() {
    DeleteRows();
    // The old rows are gone before the wait and the new ones come after it, so the loading screen
    // does not have to share its first frame with the work of filling the list.
    co_await EndOfFrame();
    PopulateLog();
}

// Adds to whatever is listed and deletes nothing itself. `DeleteRows` has to run first, or the
// records would be listed twice.
void HistoryLogManager::PopulateLog() {
    LogDebug("POPULATE LOG CALLED");
    playerData = CurrentPlayerData();
    const int recordCount = RecordCountOf(playerData);
    noActivity->SetActive(recordCount == 0);
    if (recordCount > 0) {
        for (const std::size_t index : NewestFirst(recordCount, displayCount)) {
            const std::shared_ptr<account::ExerciseRecord>& record = playerData->exerciseRecord[index];
            // The record's own type picks the row. A record of neither kind gets no row, though it
            // still counts towards `displayCount`.
            if (auto classic = std::dynamic_pointer_cast<account::ClassicExerciseRecord>(record)) {
                AddClassicRow(classic);
            } else if (auto tracker =
                           std::dynamic_pointer_cast<account::BrainTrackerExerciseRecord>(record)) {
                AddBrainTrackerRow(tracker);
            }
        }
        languageDisplayed = TextHandler::GetLanguage();
        totalExerciseRecords = UserIdOf(playerData);
        currentDisplayCount = recordCount;
    }
    ToggleLoadingScreen(false);
}

// Rows go back to the pool for reuse instead of being destroyed. The list is emptied with them, so
// that no row is stored twice.
void HistoryLogManager::DeleteRows() {
    for (const Ref<Object>& row : logEntryList) {
        if (row) ObjectPoolHandler::instance->Store(row);
    }
    logEntryList.clear();
}

// Null when there is no pool or it gives no row, and the callers then leave that record out. Only
// rows noted here are found again by `DeleteRows`.
Object* HistoryLogManager::SpawnRow(PoolType pool) {
    Object* row =
        ObjectPoolHandler::instance ? ObjectPoolHandler::instance->Spawn(pool, *listParent) : nullptr;
    if (row) logEntryList.emplace_back(*row);
    return row;
}

void HistoryLogManager::AddClassicRow(const std::shared_ptr<account::ClassicExerciseRecord>& record) {
    Object* row = SpawnRow(classicExerciseLogTemplate);
    if (!row) return;
    // Without a headband the stored figures mean nothing, so both words become "--".
    const bool measured = record->isWithKelvirune;
    auto& entry = row->Get<HistoryLogEntry>();
    entry.NewEntry(
        LocalTimeOf(record->endTime, Device().clock), record->method, record->exerciseNumber,
        Localized(record->mode), MoodOf(*record),
        measured ? RelaxationWord(record->changeInRelaxation) : NoFigureWord(),
        measured ? MindfulnessWord(record->mindfulnessEnd, record->avgAttentionEnd, record->avgRelaxationEnd)
                 : NoFigureWord());

    // Either sign is enough to offer the replay. If the text then has no readable row,
    // `ReplayClassic` ends in the same pop-up as a record without mental states.
    const bool hasMentalStates = record->mentalStateSession != 0 || !record->mentalState.empty();
    OfferSummary(*entry.viewSummaryBtn, hasMentalStates, &HistoryLogManager::ReplayClassic, record);
    // Activated last, when its texts and button already belong to this record.
    row->SetActive(true);
}

void HistoryLogManager::AddBrainTrackerRow(
    const std::shared_ptr<account::BrainTrackerExerciseRecord>& record) {
    Object* row = SpawnRow(brainTrackerExerciseLogTemplate);
    if (!row) return;
    auto& entry = row->Get<HistoryBrainTrackerLogEntry>();
    entry.NewEntry(LocalTimeOf(record->endTime, Device().clock), record->averageRelaxation,
                   record->averageAttention, record->averageMentalWorkload, record->averageHeartRate);

    OfferSummary(*entry.viewSummaryBtn, !record->mentalState.empty(), &HistoryLogManager::ReplayBrainTracker,
                 record);
    row->SetActive(true);
}

template <class Record>
void HistoryLogManager::OfferSummary(Button& button, bool hasMentalStates,
                                     void (HistoryLogManager::*replay)(std::shared_ptr<Record>),
                                     const std::shared_ptr<Record>& record) {
    // A pooled button still carries the handler of its former record. Left there, one press would
    // act for both.
    button.onClick.Clear();
    if (hasMentalStates) {
        button.onClick.Add(*this, replay, record);
    } else {
        button.onClick.Add(*this, &HistoryLogManager::ShowCantViewSummary);
    }
}

void HistoryLogManager::ReplayClassic(std::shared_ptr<account::ClassicExerciseRecord> record) {
    // The page is filled before it is shown, and a replay that fails leaves it untouched and
    // closed.
    if (!ReplayClassicSummary(*summaryPanel, *record, Device().clock)) return ShowCantViewSummary();
    summaryPanel->Owner().Get<UIObject>().SetActive(true);
}

void HistoryLogManager::ReplayBrainTracker(std::shared_ptr<account::BrainTrackerExerciseRecord> record) {
    if (!ReplayBrainTrackerSummary(*brainTracker_SummaryPanel, *record, Device().clock)) {
        return ShowCantViewSummary();
    }
    brainTracker_SummaryPanel->Owner().Get<UIObject>().SetActive(true);
}

void HistoryLogManager::ShowCantViewSummary() {
    PopUpPanel::instance->ShowPopUp(Localized("Popup_CantViewSummary"), true);
}

}  // namespace exercises
