/*
 * Plays a Score into a loop of sound. Perform builds a Performance, whose Play fills a layer for
 * each player and whose MixDown then weighs and joins them. Melody and figure are laid down bar by
 * bar, while pad and bass follow each voice through the whole list of chords and have to wait
 * until it is complete. One generator with a fixed seed makes a score sound the same at every run,
 * but changing one draw alters those after it.
 */
#include "content/synth/music/Score.h"

#include <stdexcept>

#include "content/synth/dsp/Noise.h"
#include "content/synth/music/Notation.h"

namespace content::synth {
namespace {

constexpr double BASS_LEVEL = -9;

/// Collects the bars of a score, each player on a layer of their own.
class Performance {
public:
    // Keeps a reference, so the score must outlive the performance, and needs at least one bar.
    // The first melody sets the beats that the others must match.
    explicit Performance(const Score& score)
        : score(score),
          barSeconds(LOOP_SECONDS / static_cast<double>(score.bars.size())),
          beatsPerBar(ReadPhrase(score.bars.front().melody).beats) {}

    void Play() {
        std::vector<std::vector<Note>> chords;
        for (const Bar& bar : score.bars) {
            const double start = barSeconds * static_cast<double>(chords.size());
            chords.push_back(ReadPhrase(bar.chord).notes);
            PlayMelody(bar.melody, start);
            PlayFigure(chords.back(), start);
        }
        for (std::size_t voice = 0; voice < chords.front().size(); ++voice) PlayVoice(chords, voice);
    }

    Mix MixDown() const {
        Mix mix;
        mix.AddLayer(lead, score.lead.level);
        mix.AddLayer(pad, score.pad.level);
        mix.AddLayer(accompaniment, score.accompanist.level);
        Reverberate(mix, score.room);
        // The bass stays dry: echoes would make its notes boom unevenly.
        mix.AddLayer(bass, BASS_LEVEL);
        return mix;
    }

private:
    /// No two notes are played quite alike.
    Placement ByHand(double time, double pan) {
        return {.time = time + random.Between(0, 0.025), .gain = random.Between(0.75, 1), .pan = pan};
    }

    void PlayMelody(std::string_view text, double start) {
        const Phrase melody = ReadPhrase(text);
        if (melody.beats != beatsPerBar) throw std::invalid_argument("Uneven bar: " + std::string(text));
        const double beat = barSeconds / beatsPerBar;
        for (const Note& note : melody.notes) {
            // Three times the drone is nearly D5, which sits in the middle; an octave higher moves
            // 0.3 to one side, an octave lower to the other.
            const double pan = 0.3 * std::log2(note.hz / (3 * DRONE_HZ));
            lead.Add(score.lead.instrument(note.hz, note.length * beat),
                     ByHand(start + note.start * beat, pan));
        }
    }

    void PlayFigure(const std::vector<Note>& chord, double time) {
        const double step = barSeconds / static_cast<double>(score.figure.size());
        for (const char sign : score.figure) {
            if (sign != '.') {
                const int place = sign - '1';
                // Index 0 is the bass, hence the added 1. A 5 in the figure gives place 4: the
                // second upper voice at twice its frequency, panned to the middle.
                const double hz = chord.at(1 + place % 3).hz * (1 + place / 3);
                accompaniment.Add(score.accompanist.instrument(hz, step),
                                  ByHand(time, 0.5 * (place % 3 - 1)));
            }
            time += step;
        }
    }

    /// A note that the next chord shares is tied over.
    void PlayVoice(const std::vector<std::vector<Note>>& chords, std::size_t voice) {
        const auto pitch = [&](std::size_t bar) { return chords[bar % chords.size()].at(voice).hz; };
        // Starts where a run of equal notes begins, so that no tie is cut at the loop's seam. If
        // bars 0 to 3 and 7 of eight share a pitch, first is 4 and the last run covers bars 7 to
        // 11. A voice that never changes gets one note as long as the loop.
        std::size_t first = 0;
        while (first < chords.size() && pitch(first) == pitch(chords.size() - 1)) ++first;
        const std::size_t end = first + chords.size();
        for (std::size_t bar = first, next = first; bar < end; bar = next) {
            while (next < end && pitch(next) == pitch(bar)) ++next;
            const double time = barSeconds * static_cast<double>(bar);
            const double seconds = barSeconds * static_cast<double>(next - bar);
            if (voice == 0) {
                // Swell adds one fade to the length, so starting half a fade early centres the
                // crossing on the bar line. In the first bar this time is below zero.
                bass.Add(SoftBass(pitch(bar), seconds), {.time = time - BASS_FADE_SECONDS / 2});
            } else {
                PlayPadNote(pitch(bar), time - PAD_FADE_SECONDS / 2, seconds);
            }
        }
    }

    /// Slightly mistuned copies at either side make the note shimmer.
    void PlayPadNote(double hz, double time, double seconds) {
        pad.Add(score.pad.instrument(hz, seconds), {.time = time});
        for (const double side : {LEFT, RIGHT}) {
            const double mistuned = hz * (1 + side * random.Between(0.001, 0.0028));
            pad.Add(score.pad.instrument(mistuned, seconds), {.time = time, .gain = 0.4, .pan = 0.9 * side});
        }
    }

    const Score& score;
    double barSeconds, beatsPerBar;
    Random random{1};
    Mix lead, pad, accompaniment, bass;
};

}  // namespace

Mix Perform(const Score& score) {
    Performance performance(score);
    performance.Play();
    return performance.MixDown();
}

}  // namespace content::synth
