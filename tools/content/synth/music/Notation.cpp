/*
 * Turns a line of note names into pitches and times counted in beats, with each word starting
 * where the one before it ended.
 */
#include "content/synth/music/Notation.h"

#include <sstream>
#include <stdexcept>

#include "content/synth/dsp/Signal.h"

namespace content::synth {
namespace {

double Pitch(const std::string& name) {
    // A letter's place in this string is its distance from C in semitones.
    constexpr std::string_view OCTAVE = "C D EF G A B";
    const std::size_t letter = OCTAVE.find(name[0]);
    if (letter == std::string_view::npos) throw std::invalid_argument("Unknown pitch " + name);
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const int octave = std::stoi(name.substr(accidental == 0 ? 1 : 2));
    // Eb4 gives 4 - 7 - 1 + 12 = 8 semitones above G3.
    const int aboveG3 = static_cast<int>(letter) - 7 + accidental + 12 * (octave - 3);
    return DRONE_HZ * std::exp2(aboveG3 / 12.0);
}

}  // namespace

Phrase ReadPhrase(std::string_view text) {
    Phrase phrase;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const double length = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
        // A rest adds no note but still moves the time on.
        if (word[0] != '-') phrase.notes.push_back({Pitch(word), phrase.beats, length});
        phrase.beats += length;
    }
    return phrase;
}

}  // namespace content::synth
