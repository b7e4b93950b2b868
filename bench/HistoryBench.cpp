/*
 * Runs a journey up to the history tab, then enlarges the store in place and times the tab's
 * reopening. The launch, the login and the filling come before the loop over the state, so they
 * are not counted. The rows in the list at the end are reported beside the time.
 */
#include <benchmark/benchmark.h>

#include "account/store/SaveLoadManager.h"
#include "engine/scene/SceneDirector.h"
#include "exercises/history/HistoryLogManager.h"
#include "journey/Runner.h"
#include "scenes/App.h"
#include "support/TemporaryFolder.h"

namespace {

using exercises::HistoryLogManager;

/// The history tab of `screens/history.journey`, opened again and again over a store of `records` sessions,
/// copies of those that the login brought down. The list is drawn each time.
void OpenHistory(benchmark::State& state) {
    const support::TemporaryFolder out;
    const journey::RunOptions options{.script = SCREENS_FOLDER "/history.journey", .outFolder = out.Folder()};
    try {
        journey::RunJourney(options, scenes::LaunchApp, [&](rig::Rig& app) {
            account::ExerciseRecords& records = account::SaveLoadManager::GetPlayerData()->exerciseRecord;
            // A copy, since `records` refers to the player's own list, which is emptied next. The
            // modulo then goes round the copy: with 4 downloaded sessions, the fifth record is the
            // first one again.
            const account::ExerciseRecords downloaded = records;
            records.clear();
            for (int i = 0; records.size() < static_cast<std::size_t>(state.range(0)); ++i)
                records.push_back(downloaded[i % downloaded.size()]);

            engine::Object& tab = engine::Scenes().Root().FindBelow<HistoryLogManager>()->Owner();
            for ([[maybe_unused]] auto turn : state) {
                // Closed first, so that each turn is a real opening.
                tab.SetActive(false);
                tab.SetActive(true);
                app.Step();
                // Asks for a new picture each turn, so that the drawing is part of the time.
                app.device.window.Invalidate();
                app.Paint();
            }
            state.counters["rows"] = static_cast<double>(tab.Get<HistoryLogManager>().Rows().size());
        });
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// The fixed count of turns keeps the journey from being played again while the library looks for a
// suitable number.
BENCHMARK(OpenHistory)
    ->Name("history/open")
    ->Arg(30)
    ->Arg(5000)
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
