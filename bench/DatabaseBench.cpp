/*
 * Times saving and loading the player store at 100 and at 1000 sessions. Each benchmark builds a
 * History first, which boots a rig over a temporary folder, fills the store and saves it once, so
 * that a load has a file to read. That work comes before the loop over the state and stays out of
 * the figures.
 */
#include <algorithm>
#include <cstdlib>
#include <random>

#include <benchmark/benchmark.h>

#include "account/Prelude.h"
#include "platform/Files.h"
#include "rig/Rig.h"
#include "support/LogRecorder.h"
#include "support/PlayerStore.h"
#include "support/TemporaryFolder.h"

namespace account {
namespace {

constexpr int SESSION_SECONDS = 15 * 60;

// A random walk of 900 rows, one a second, each value clamped to 0 to 1. Every row but the first
// is led by '|': values of 0.5 and 0.25 give "0.500,0.250,0" at second 0 and "|0.500,0.250,0"
// later.
std::string MentalStates(std::mt19937& random) {
    std::normal_distribution<float> drift(0, 0.05f);
    float attention = 0.5f;
    float relaxation = 0.5f;
    std::string rows;
    for (int second = 0; second < SESSION_SECONDS; ++second) {
        attention = std::clamp(attention + drift(random), 0.f, 1.f);
        relaxation = std::clamp(relaxation + drift(random), 0.f, 1.f);
        rows += fmt::format("{}{:.3f},{:.3f},0", second ? "|" : "", attention, relaxation);
    }
    return rows;
}

/// A running app whose store holds that many sessions, already saved once.
class History {
public:
    explicit History(benchmark::State& state) : state(state) {
        rig.Boot();
        support::StartPlayerStore("ann@example.com");
        // The fixed seed keeps the sessions the same from run to run, so that timings can be
        // compared.
        std::mt19937 random(1);
        for (int index = 0; index < state.range(); ++index) {
            const auto record = support::AddSession("2025-03-01T09:00:00Z");
            record->sessionID = index;
            record->duration = SESSION_SECONDS;
            record->mentalState = MentalStates(random);
        }
        SaveLoadManager::Save();
        KeepCopy();
    }

    ~History() {
        if (log.Logged("Cannot")) state.SkipWithError("The store has failed");
    }

private:
    /// For `against-7z`, which needs the same bytes.
    void KeepCopy() const {
        const char* target = std::getenv("MARUVA_BENCH_SAMPLES");
        if (!target) return;
        platform::Files& files = Device().files;
        files.Replace(fmt::format("{}/gameDB-{}.zip", target, state.range()),
                      files.Read(SaveLoadManager::GetUserFolder() + "/gameDB.zip"));
    }

    benchmark::State& state;
    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // rig takes its path and outlives the rig.
    support::TemporaryFolder folder;
    support::LogRecorder log;
    rig::Rig rig{{.dataFolder = folder.Folder()}};
};

void Save(benchmark::State& state) {
    const History history(state);
    for ([[maybe_unused]] auto turn : state) SaveLoadManager::Save();
}

void Load(benchmark::State& state) {
    const History history(state);
    for ([[maybe_unused]] auto turn : state) SaveLoadManager::Load();
}

// Read the real time: the processor time leaves out the save thread.
BENCHMARK(Save)->Name("save")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Name("load")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace account
