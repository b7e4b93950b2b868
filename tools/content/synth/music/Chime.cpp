#include "content/synth/music/Chime.h"

#include "content/synth/dsp/Reverb.h"
#include "content/synth/music/Notation.h"

namespace content::synth {
namespace {

/// Long enough for the notes and their echoes to die before they could come round.
constexpr double RINGING_SECONDS = 14;
/// Chimes are played with a quarter-second fade-in, which would swallow a note at the very start.
constexpr double LEAD_IN_SECONDS = 0.1;
/// Each note gives way to the next, so that the ear follows a line and not a chord.
constexpr double DAMPING_SECONDS = 0.25;

}  // namespace

Mix Ring(const Chime& chime) {
    Mix mix(RINGING_SECONDS);
    const Phrase phrase = ReadPhrase(chime.notes);
    for (const Note& note : phrase.notes) {
        const double held = note.length * chime.beatSeconds;
        Signal sound = chime.instrument(note.hz, held);
        for (std::size_t i = 0; i < sound.size(); ++i) {
            sound[i] *= static_cast<float>(1 - Rise(TimeOf(i) - held, DAMPING_SECONDS));
        }
        mix.Add(sound, {.time = LEAD_IN_SECONDS + note.start * chime.beatSeconds});
    }
    Reverberate(mix, {.seconds = 1.2, .wet = 0.22});
    for (Signal& channel : mix.channels) channel.resize(Samples(chime.seconds));
    mix.FadeEnds(LEAD_IN_SECONDS, chime.seconds / 2);
    return mix;
}

}  // namespace content::synth
