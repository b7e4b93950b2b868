#include <QImage>
#include <QPainter>
#include <functional>

#include <benchmark/benchmark.h>

#include "journey/Runner.h"
#include "scenes/App.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr QSize SCREEN{1080, 1920};
constexpr int WARM_UP_FRAMES = 10;
/// Fixed, so that the way to a screen is walked only once.
constexpr int FRAMES = 450;

/// One alpha blend over the whole screen. A screen's frame may cost 12 times as much.
void Reference(benchmark::State& state) {
    QImage screen(SCREEN, QImage::Format_RGB32);
    QImage veil(SCREEN, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::darkBlue);
    veil.fill(QColor(255, 255, 255, 128));
    QPainter painter(&screen);
    for ([[maybe_unused]] auto turn : state) painter.drawImage(0, 0, veil);
}

void StepAndRepaint(rig::Rig& app) {
    app.Step();
    app.device.window.Invalidate();
    app.Paint();
}

/// Brings the app to the screen on which `screens/<name>.journey` ends, lets it settle, and measures it
/// there.
void OnScreen(benchmark::State& state, const std::string& name,
              const std::function<void(rig::Rig&)>& measure) {
    const support::TemporaryFolder out;
    const journey::RunOptions options{.script = SCREENS_FOLDER "/" + name + ".journey",
                                      .outFolder = out.Folder()};
    try {
        journey::RunJourney(options, scenes::LaunchApp, [&](rig::Rig& app) {
            for (int i = 0; i < WARM_UP_FRAMES; ++i) StepAndRepaint(app);
            measure(app);
        });
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

/// A frame of the screen, painted whole.
void Screen(benchmark::State& state, const std::string& name) {
    OnScreen(state, name, [&](rig::Rig& app) {
        for ([[maybe_unused]] auto turn : state) StepAndRepaint(app);
    });
}

/// How many of its frames a screen on which nothing moves paints: none, once it has settled.
void StillScreen(benchmark::State& state, const std::string& name) {
    OnScreen(state, name, [&](rig::Rig& app) {
        const int before = app.device.window.PaintedFrames();
        for ([[maybe_unused]] auto turn : state) {
            app.Step();
            app.Paint();
        }
        state.counters["painted_frames"] = app.device.window.PaintedFrames() - before;
    });
}

void Configure(benchmark::internal::Benchmark* frames) {
    frames->Iterations(FRAMES)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Reference)->Name("frame/reference")->Apply(Configure);

#define SCREEN_BENCHMARK(name) BENCHMARK_CAPTURE(Screen, , name)->Name("frame/" name)->Apply(Configure)

SCREEN_BENCHMARK("main-menu");
SCREEN_BENCHMARK("listen");
SCREEN_BENCHMARK("breathe");
SCREEN_BENCHMARK("move");
SCREEN_BENCHMARK("summary");
SCREEN_BENCHMARK("tracker");
SCREEN_BENCHMARK("tracker-summary");
SCREEN_BENCHMARK("history");
SCREEN_BENCHMARK("login");
SCREEN_BENCHMARK("account");
SCREEN_BENCHMARK("headband");
SCREEN_BENCHMARK("listen-settings");

#define STILL_BENCHMARK(name) BENCHMARK_CAPTURE(StillScreen, , name)->Name("still/" name)->Apply(Configure)

// The menu's tabs and the login have hills that drift by.
STILL_BENCHMARK("summary");
STILL_BENCHMARK("tracker-summary");
STILL_BENCHMARK("listen-settings");

}  // namespace
