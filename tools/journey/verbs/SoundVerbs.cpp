/*
 * Checks what the app plays by measuring a recording of it, and checks that no audio channels stay
 * taken. A script has to run "sound record" first, because the expectations reach the recording
 * through Recorder, which fails the line without one; only "sound expect-idle" counts channels
 * instead and needs no recording. Those that take SECONDS judge just the last stretch of that
 * length.
 */
#include <cmath>

#include "journey/Channels.h"
#include "journey/Journey.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

using rig::Ear;

// With the widest beat on either side, each ear is searched for its tone from 180 to 220 Hz.
constexpr double CARRIER_HERTZ = 200;
constexpr double WIDEST_BEAT_HERTZ = 20;
constexpr double BEAT_TOLERANCE_HERTZ = 0.3;
constexpr float FAINTEST_TONE = 0.001f;

// The reference holds only until "sound stop" resets the recorder, so it is fetched anew for each
// check and not kept.
const SoundRecorder& Recorder(const Journey& journey) {
    if (!journey.recorder) throw Failure("the sound is not being recorded");
    return *journey.recorder;
}

double ToneIn(const rig::Recording& heard, Ear ear) {
    const double hertz =
        heard.Pitch(ear, CARRIER_HERTZ - WIDEST_BEAT_HERTZ, CARRIER_HERTZ + WIDEST_BEAT_HERTZ);
    // The pitch found counts only if its amplitude reaches FAINTEST_TONE, so that near silence is
    // not measured as a beat.
    if (heard.Amplitude(ear, hertz) < FAINTEST_TONE)
        throw Failure("there is no tone near {} Hz", CARRIER_HERTZ);
    return hertz;
}

void Record(Journey& journey, const Words&) {
    journey.StartRecording();
}

void Stop(Journey& journey, const Words&) {
    journey.recorder.reset();
}

void ExpectSound(Journey& journey, const Words& words) {
    if (Recorder(journey).Last(words[0].Seconds()).IsSilent()) throw Failure("it was silent");
}

void ExpectSilence(Journey& journey, const Words& words) {
    const rig::Recording heard = Recorder(journey).Last(words[0].Seconds());
    if (!heard.IsSilent()) throw Failure("the peak was {:.3f}", heard.Peak());
}

void ExpectBeat(Journey& journey, const Words& words) {
    const rig::Recording heard = Recorder(journey).Last(words[1].Seconds());
    const double left = ToneIn(heard, Ear::Left);
    const double right = ToneIn(heard, Ear::Right);
    // The beat is right minus left, with its sign. For a wanted 10, tones of 195 and 205.2 Hz are
    // off by 0.2 and pass; the same tones with the ears swapped give -10.2 and fail.
    if (std::abs(right - left - words[0].Number()) > BEAT_TOLERANCE_HERTZ)
        throw Failure("the tones were {:.1f} Hz on the left and {:.1f} Hz on the right", left, right);
}

void ExpectNoClipping(Journey& journey, const Words&) {
    const float peak = Recorder(journey).Peak();
    // A peak of exactly 1 is full scale and still passes.
    if (peak > 1) throw Failure("the peak was {:.3f}", peak);
}

void ExpectIdle(Journey& journey, const Words&) {
    journey.ExpectOnScreen([] {
        const ChannelsInUse taken = CountChannelsInUse();
        return Unless(taken.Total() == 0,
                      "channels are in use: {} of music, {} of sound effects, {} of sequences", taken.music,
                      taken.sounds, taken.sequences);
    });
}

}  // namespace

Verbs SoundVerbs() {
    return {
        {"sound record", Record},
        {"sound stop", Stop},
        {"sound expect SECONDS", ExpectSound},
        {"sound expect-silence SECONDS", ExpectSilence},
        {"sound expect-beat NUMBER SECONDS", ExpectBeat},
        {"sound expect-no-clipping", ExpectNoClipping},
        {"sound expect-idle", ExpectIdle},
    };
}

}  // namespace journey
