#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "journey/Runner.h"
#include "scenes/App.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr int SESSIONS_IN_A_ROW = 10;
/// Its opening script and its fifteen minutes.
constexpr std::chrono::duration<double> SESSION = 15min + 40s;
constexpr double MEBIBYTE = 1024.0 * 1024.0;

/// What the process holds in memory now, in MiB.
double ResidentMebibytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEBIBYTE;
}

/// The most that the process has held in memory, in MiB.
double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / MEBIBYTE;
}

/// Settings that hold over settings.toml for one run.
std::string SettingsWithOneMinuteListen(const std::string& folder) {
    const std::string file = folder + "/settings.toml";
    std::ofstream(file) << "[developer]\nadd_1_min_listen_test_timer = true\n";
    return file;
}

/// A fifteen-minute Listen at the beach, with nothing drawn or looked at, against the clock on the wall.
void ListenFifteen(benchmark::State& state) {
    const support::TemporaryFolder out;
    const journey::RunOptions options{.script = SESSIONS_FOLDER "/listen15-settings.journey",
                                      .outFolder = out.Folder()};
    for ([[maybe_unused]] auto turn : state) {
        try {
            journey::RunJourney(options, scenes::LaunchApp, [&](journey::Journey& app) {
                journey::PlayScript(SESSIONS_FOLDER "/listen15.journey", app);
                const auto start = std::chrono::steady_clock::now();
                app.Run(SESSION);
                const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
                journey::PlayScript(SESSIONS_FOLDER "/listen15-end.journey", app);
                state.SetIterationTime(wall.count());
                state.counters["times_real_time"] = SESSION / wall;
            });
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

/// Ten one-minute sessions in a row on one launch, at the size of the desktop's window.
void SessionsInARow(benchmark::State& state) {
    const support::TemporaryFolder out;
    const journey::RunOptions options{.script = SESSIONS_FOLDER "/listen1-menu.journey",
                                      .outFolder = out.Folder(),
                                      .size = "450x800",
                                      .settingsFile = SettingsWithOneMinuteListen(out.Folder())};
    for ([[maybe_unused]] auto turn : state) {
        try {
            journey::RunJourney(options, scenes::LaunchApp, [&](journey::Journey& app) {
                journey::PlayScript(SESSIONS_FOLDER "/listen1.journey", app);
                const double afterFirst = ResidentMebibytes();
                for (int session = 2; session <= SESSIONS_IN_A_ROW; ++session)
                    journey::PlayScript(SESSIONS_FOLDER "/listen1.journey", app);
                state.counters["MiB_after_first"] = afterFirst;
                state.counters["MiB_after_last"] = ResidentMebibytes();
                state.counters["MiB_peak"] = PeakMebibytes();
            });
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

BENCHMARK(ListenFifteen)->Name("simulate/listen15")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(SessionsInARow)->Name("memory/ten-sessions")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
