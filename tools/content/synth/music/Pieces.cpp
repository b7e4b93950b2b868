/*
 * Holds the five pieces as data that Perform turns into sound. Within a piece the melodies must
 * all add up to the same number of beats, and each chord needs a bass and three upper voices,
 * because the figures reach the third. The bars share one loop, so adding a bar makes the others
 * shorter. The texts are views of string literals, which outlive the returned Score.
 */
#include "content/synth/music/Pieces.h"

namespace content::synth {

/// G major: a phrase that climbs and sinks back, like a wave.
Score BeachPiece() {
    // Each melody adds up to 8 beats, as in 1 + 1 + 1.5 + 0.5 + 4, and the figure's 16 steps are
    // half a beat each.
    return {.lead = {ElectricPiano, -2},
            .pad = {WarmPad, -3},
            .accompanist = {ElectricPiano, -11},
            .figure = "1..2..3.....2...",
            .room = {.seconds = 4.5, .wet = 0.55},
            .bars = {
                {"G2 B3 D4 A4", "- D5 G5:1.5 A5:0.5 B5:4"},
                {"B2 B3 D4 F#4", "-:2 A5 F#5 D5:4"},
                {"C3 B3 E4 G4", "- E5 G5:1.5 A5:0.5 B5:2 G5:2"},
                {"D3 D4 E4 A4", "A5:6 -:2"},
                {"E3 B3 D4 G4", "- B4 E5:1.5 F#5:0.5 G5:4"},
                {"C3 C4 E4 G4", "-:2 E5 D5 E5:4"},
                {"A2 C4 E4 G4", "- C5 E5 G5:3 E5:2"},
                {"D3 C4 E4 A4", "D5:4 A4:4"},
            }};
}

/// C major: a pentatonic tune over a walking figure.
Score ForestPiece() {
    // Six beats a bar against 12 steps. The silent bar is written as -:6, since an empty melody
    // would count as 0 beats and be refused.
    return {.lead = {Flute, -3},
            .pad = {AiryPad, -7},
            .accompanist = {Kalimba, -5},
            .figure = "1.23.24.3.2.",
            .room = {.seconds = 3.2, .wet = 0.5},
            .bars = {
                {"C3 C4 E4 G4", "-:2 G4 C5 D5 E5"},
                {"B2 B3 D4 G4", "D5:4 -:2"},
                {"A2 C4 E4 G4", "- E5 G5:2 E5 D5"},
                {"F2 C4 F4 A4", "C5:4 -:2"},
                {"E2 C4 E4 G4", "-:6"},
                {"F2 C4 E4 A4", "-:2 C5 E5 G5:2"},
                {"D3 C4 F4 A4", "A5:3 G5 D5:2"},
                {"A2 C4 E4 A4", "E5:4 -:2"},
                {"F2 C4 F4 A4", "- D5 C5:2 A4:2"},
                {"G2 C4 D4 G4", "G4:3 -:3"},
            }};
}

/// E flat Lydian: high, open chords that never quite land.
Score SkyPiece() {
    // D5 stays on top from the third chord to the fifth, so the pad holds it as one note over
    // three bars.
    return {.lead = {GlassBell, -3},
            .pad = {AiryPad, -2},
            .accompanist = {Harp, -13},
            .figure = "..........1234..........",
            .room = {.seconds = 7, .wet = 0.8},
            .bars = {
                {"Eb3 G4 Bb4 D5", "- Bb5 G5 D6:5"},
                {"Eb3 F4 A4 C5", "- C6 A5:4 F5:2"},
                {"D3 F4 Bb4 D5", "- G5 Bb5 F5:5"},
                {"C3 Eb4 Bb4 D5", "- G5 Bb5 D6:3 C6:2"},
                {"Bb2 F4 Bb4 D5", "Bb5:3 F5:3 D5:2"},
                {"F2 F4 A4 C5", "-:2 G5 A5:3 C6:2"},
            }};
}

/// E minor: a slow waltz of falling notes.
Score SnowPiece() {
    // The lowest upper voice has B3 in the last bar and in the first four, so the pad ties it
    // across the loop's seam for five bars.
    return {.lead = {FeltPiano, 0},
            .pad = {AiryPad, -7},
            .accompanist = {FeltPiano, -6},
            .figure = "123...2.....",
            .room = {.seconds = 5.5, .wet = 0.6},
            .bars = {
                {"E3 B3 E4 G4", "-:2 B5 G5 F#5:2"},
                {"C3 B3 E4 G4", "E5:4 -:2"},
                {"G2 B3 D4 G4", "-:2 B5 A5 G5:2"},
                {"B2 B3 D4 F#4", "D5:4 -:2"},
                {"A2 C4 E4 G4", "-:2 C5 E5 B5:2"},
                {"E2 B3 E4 G4", "G5:3 F#5 E5:2"},
                {"C3 C4 E4 G4", "-:2 G5 E5 D5:2"},
                {"D3 B3 D4 A4", "B4:4 -:2"},
            }};
}

/// B flat major: a lullaby over a bass that sinks with the sun.
Score SunsetPiece() {
    // A 4 in the figure is the lowest upper voice an octave up: D5 over the first chord.
    return {.lead = {Horn, -4},
            .pad = {WarmPad, -7},
            .accompanist = {Harp, -4},
            .figure = "1.2.3.4...3.2...",
            .room = {.seconds = 4, .wet = 0.55},
            .bars = {
                {"Bb2 D4 F4 Bb4", "-:2 F4 Bb4 D5:4"},
                {"A2 C4 F4 A4", "C5:5 -:3"},
                {"G2 D4 F4 Bb4", "-:2 D5 C5 Bb4:2 F4:2"},
                {"Eb2 Eb4 G4 Bb4", "G4:5 -:3"},
                {"D3 D4 F4 Bb4", "-:2 Bb4 D5 F5:4"},
                {"C3 Eb4 G4 Bb4", "Eb5:3 D5 C5:3 -"},
                {"Eb3 Eb4 G4 C5", "-:2 G4 Bb4 C5:2 Bb4:2"},
                {"F2 C4 F4 C5", "Bb4:2 A4:3 -:3"},
            }};
}

}  // namespace content::synth
