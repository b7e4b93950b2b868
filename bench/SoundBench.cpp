/*
 * Measures the processing that sound costs, from starting one clip to playing a whole session. The
 * clips are generated tones, made before the timed loops. Playing time moves on through the calls
 * to Advance, so a quarter of an hour takes only as long as its processing.
 */
#include <benchmark/benchmark.h>

#include "desktop/sound/LoopbackSound.h"
#include "support/Sounds.h"

namespace desktop {
namespace {

constexpr int BUNDLE_CLIPS = 700;
constexpr int SESSION_SECONDS = 15 * 60;

/// All that the main thread does to start a clip of a minute.
void Start(benchmark::State& state) {
    LoopbackSound sound;
    const std::string bytes = support::ToneOgg(60);
    const auto source = sound.MakeSource();
    for ([[maybe_unused]] auto turn : state) {
        // The clip is opened from its bytes on each turn, so the opening counts towards the start;
        // the source is reused.
        source->SetClip(sound.OpenClip("minute", bytes));
        source->Play();
        sound.Advance(rig::Rig::FRAME);
    }
}

/// The same with the mixer's share: setting up the decoder, and the first frame of sound.
void StartAndMix(benchmark::State& state) {
    LoopbackSound sound;
    // The listener does nothing with the frames, so its own work adds next to nothing to the time.
    sound.SetListener([](std::span<const Frame>) {});
    const auto clip = support::ToneClip("minute", 60);
    for ([[maybe_unused]] auto turn : state) {
        // A new source each turn makes the first sound a fresh start, while the clip is shared and
        // its opening is not counted.
        auto source = sound.MakeSource();
        source->SetClip(clip);
        source->Play();
        sound.Advance(rig::Rig::FRAME);
        // The old source is dropped and the sound moved on off the clock, so that clearing up does
        // not count as starting.
        state.PauseTiming();
        source.reset();
        sound.Advance(0.1f);
        state.ResumeTiming();
    }
}

void OpenBundle(benchmark::State& state) {
    LoopbackSound sound;
    const std::string bytes = support::ToneOgg(10);
    for ([[maybe_unused]] auto turn : state) {
        // One turn opens 700 clips, so the time shown is for all of them together.
        for (int i = 0; i < BUNDLE_CLIPS; ++i) benchmark::DoNotOptimize(sound.OpenClip("line", bytes));
    }
}

/// A quarter of an hour of three loops.
void Session(benchmark::State& state, bool isHeard) {
    LoopbackSound sound;
    if (isHeard) sound.SetListener([](std::span<const Frame>) {});
    const std::unique_ptr<platform::AudioSource> sources[] = {sound.MakeSource(), sound.MakeSource(),
                                                              sound.MakeSource()};
    for (const auto& source : sources) {
        source->SetClip(support::ToneClip("minute", 60));
        // A clip lasts 60 seconds and a turn 900, so without looping the sources would run out
        // after the first minute.
        source->SetLoop(true);
        source->Play();
    }
    for ([[maybe_unused]] auto turn : state) {
        for (double time = 0; time < SESSION_SECONDS; time += rig::Rig::FRAME) sound.Advance(rig::Rig::FRAME);
    }
}

BENCHMARK(Start)->Name("play/start")->Unit(benchmark::kMillisecond);
BENCHMARK(StartAndMix)->Name("play/first-sound")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBundle)->Name("play/open-700")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Session, unheard, false)->Name("play/session-unheard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Session, heard, true)->Name("play/session-heard")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace desktop
