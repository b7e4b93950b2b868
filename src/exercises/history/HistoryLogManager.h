#pragma once

#include <memory>
#include <vector>

#include "account/store/PlayerData.h"
#include "engine/ui/controls/Button.h"
#include "exercises/braintracker/BrainTracker_SummaryPanel.h"
#include "exercises/summary/SummaryPanel.h"
#include "foundation/localisation/Language.h"
#include "foundation/pool/ObjectPoolHandler.h"

namespace exercises {

/// The history tab: the user's newest sessions, newest first, a row each, whose buttons replay a session into
/// its summary page. It builds the list each time the tab opens, from the rows of the menu's object pool.
class HistoryLogManager : public Component {
public:
    using PoolType = ObjectPoolHandler::PoolType;

    /// The pools of the two kinds of row: `HistoryLogEntry` and `HistoryBrainTrackerLogEntry`.
    PoolType classicExerciseLogTemplate = PoolType::SessionHistoryButton;
    PoolType brainTrackerExerciseLogTemplate = PoolType::PoolObject1;
    Ref<Object> listParent;
    /// Shows when there is no record.
    Ref<Object> noActivity;
    Ref<Object> loadingScreen;
    Ref<SummaryPanel> summaryPanel;
    Ref<BrainTracker_SummaryPanel> brainTracker_SummaryPanel;
    /// How many records are listed.
    int displayCount = 30;

    /// Builds the list again when the language, the user or the number of records has changed since the last.
    void PrepareToPopulateLog();
    void ToggleLoadingScreen(bool status);
    /// Fills the list from the store's records.
    void PopulateLog();

    bool IsLoading() const { return isLoading; }
    /// The rows, in list order.
    const std::vector<Ref<Object>>& Rows() const { return logEntryList; }

private:
    void OnEnable() override;

    Task BuildLog();
    void DeleteRows();
    Object* SpawnRow(PoolType pool);
    void AddClassicRow(const std::shared_ptr<account::ClassicExerciseRecord>& record);
    void AddBrainTrackerRow(const std::shared_ptr<account::BrainTrackerExerciseRecord>& record);

    /// The row's button replays the record, or says that it cannot when the record kept no mental states.
    template <class Record>
    void OfferSummary(Button& button, bool hasMentalStates,
                      void (HistoryLogManager::*replay)(std::shared_ptr<Record>),
                      const std::shared_ptr<Record>& record);
    void ReplayClassic(std::shared_ptr<account::ClassicExerciseRecord> record);
    void ReplayBrainTracker(std::shared_ptr<account::BrainTrackerExerciseRecord> record);
    static void ShowCantViewSummary();

    bool isLoading = false;
    std::shared_ptr<account::PlayerData> playerData;
    std::vector<Ref<Object>> logEntryList;
    TaskSlot populateLogTask;
    Language languageDisplayed = Language::EN;
    /// The user id of the profile that was shown, despite the name.
    int totalExerciseRecords = -1;
    int currentDisplayCount = -1;
};

}  // namespace exercises
