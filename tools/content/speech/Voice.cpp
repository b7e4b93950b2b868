/*
 * Speaks a text by running a command-line synthesiser once for each phrase and joining the results
 * with measured silence. Speak gathers the trimmed phrases into one mono line, then filters it,
 * converts it to stereo and sets its level. A failed command or a text without words throws.
 */
#include "content/speech/Voice.h"

#include <stdexcept>

#include <fmt/core.h>

#include "content/speech/Mastering.h"
#include "content/speech/Phrases.h"
#include "standins/phone/packages/RunProgram.h"

namespace content {
namespace {

using foundation::Language;

// The music and chime levels in Synth.cpp are chosen against this value, so a change here shifts
// that balance.
constexpr double LOUDNESS_LUFS = -18;
/// Leaves room for the music and a chime.
constexpr double PEAK_DECIBELS = -5;

/// The player's ease-in and ease-out last a quarter of a second, and should take little of the words.
constexpr double LEAD_SECONDS = 0.15;
constexpr double TAIL_SECONDS = 0.25;

// The list ends with the option that takes the text, because Say appends the words as the last
// argument.
std::vector<std::string> Flite() {
    return {"flite",  "-voice",
            "slt",                                //
            "--setf", "duration_stretch=1.25",    //
            "--setf", "int_f0_target_mean=166",   //
            "--setf", "int_f0_target_stddev=11",  //
            "-o",     "/dev/stdout",
            "-t"};
}

// The closing "--" ends the options, so words that begin with a dash are still read as text.
std::vector<std::string> Espeak(const std::string& voice, int wordsPerMinute) {
    return {"espeak-ng",   "-v",
            voice + "+f3",                                  //
            "-s",          std::to_string(wordsPerMinute),  //
            "-p",          "42",                            // pitch
            "-a",          "70",                            // amplitude, below its own limiter
            "-b",          "1",                             // UTF-8
            "--stdout",    "--"};
}

Audio Say(std::vector<std::string> command, const std::string& words) {
    command.push_back(words);
    const std::optional<std::string> wav = standins::RunProgram(command);
    if (!wav) throw std::runtime_error(fmt::format("{} cannot say \"{}\"", command.front(), words));
    Audio speech = Decode(*wav);
    // The synthesiser's own silence goes, so the pauses between phrases are just those that Speak
    // adds.
    TrimEnds(speech);
    return speech;
}

void AddSilence(Audio& speech, double seconds) {
    // The new samples are zero. One sample counts as one frame here, so the sound must be mono:
    // 0.35 seconds at 22050 Hz adds 7717.
    speech.samples.resize(speech.samples.size() + speech.FramesIn(seconds));
}

}  // namespace

Audio Voice::Speak(std::string_view text, int sampleRate) const {
    Audio line;
    for (const Phrase& phrase : Phrases(text)) {
        const Audio speech = Say(command, phrase.words);
        // Has to be set before any silence is added, since the rate turns seconds into samples.
        line.sampleRate = speech.sampleRate;
        if (line.samples.empty()) AddSilence(line, LEAD_SECONDS);
        line.samples.insert(line.samples.end(), speech.samples.begin(), speech.samples.end());
        AddSilence(line, phrase.pauseSeconds);
    }
    if (line.samples.empty()) throw std::runtime_error("The text has no words");
    AddSilence(line, TAIL_SECONDS);

    Warm(line);
    Audio clip = ToStereo(line, sampleRate);
    // Comes last because filtering and resampling both change the loudness and the peak.
    SetLoudness(clip, LOUDNESS_LUFS, PEAK_DECIBELS);
    return clip;
}

std::span<const Voice> Voices() {
    static const Voice voices[] = {
        {Language::EN, Flite()},
        {Language::CN, Espeak("cmn-latn-pinyin", 135)},  // Plain "cmn" reads its own pinyin as English.
        {Language::JP, Espeak("ja", 130)},
        {Language::ID, Espeak("id", 135)},
        {Language::RO, Espeak("ro", 135)},
        {Language::MY, Espeak("ms", 135)},
    };
    return voices;
}

}  // namespace content
