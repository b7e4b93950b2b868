#include "content/synth/Synth.h"

#include "content/synth/music/Chime.h"
#include "content/synth/music/Pieces.h"
#include "content/synth/nature/Ambiences.h"

namespace content::synth {
namespace {

// In LUFS. Speech is at -18, and a scenery's music and ambience together come to about -25.5.
constexpr double MUSIC_LOUDNESS = -27;
constexpr double CHIME_LOUDNESS = -24;
constexpr double BEAT_AMPLITUDE = 0.025;

/// The tones lie either side of the drone, so the pitch that is heard stays in tune when the beat changes.
/// Both are whole hertz: the clip can be looped or cut at any whole second.
Clip Binaural(int beatHz, int seconds) {
    const auto render = [=] {
        Mix mix(seconds);
        for (const double side : {LEFT, RIGHT}) {
            const double hz = DRONE_HZ + side * beatHz / 2;
            mix.Add(Sampled(seconds, [&](double time) { return std::sin(TAU * hz * time); }),
                    {.gain = BEAT_AMPLITUDE, .pan = side});
        }
        return mix.Interleaved();
    };
    return {"BINAURAL_" + std::to_string(beatHz) + "HZ_" + std::to_string(seconds) + "SEC", render};
}

std::vector<float> Master(Mix mix, double loudness) {
    mix.MakeRoomForBeats();
    mix.SetLoudness(loudness);
    return mix.Interleaved();
}

Clip Music(const std::string& scenery, Score (*piece)()) {
    return {scenery + "_MUSICLOOP", [=] { return Master(Perform(piece()), MUSIC_LOUDNESS); }};
}

Clip Ambience(const std::string& scenery, Mix (*sounds)(), double loudness) {
    return {scenery + "_SFX", [=] { return Master(sounds(), loudness); }};
}

Clip Feedback(const std::string& name, Chime chime) {
    return {"AUDIO_FEEDBACK_" + name, [=] { return Master(Ring(chime), CHIME_LOUDNESS); }};
}

}  // namespace

std::vector<Clip> Clips() {
    return {
        Binaural(6, 1),
        Binaural(6, 60),
        Binaural(8, 60),
        Binaural(10, 60),
        Binaural(12, 60),
        Binaural(14, 60),
        Music("BEACH", BeachPiece),
        Music("FOREST", ForestPiece),
        Music("SKY", SkyPiece),
        Music("SNOW", SnowPiece),
        Music("SUNSET", SunsetPiece),
        Ambience("BEACH", Surf, -30),
        Ambience("FOREST", Woodland, -32),
        Ambience("SKY", HighWind, -31),
        Ambience("SNOW", Snowfall, -34),
        Ambience("SUNSET", Evening, -34),
        Feedback("SFX1", {GlassBell, "G5:6", 0.15, 1}),
        Feedback("SFX2", {Kalimba, "D5:6", 0.15, 1}),
        // Relaxation has risen above the good mark, or fallen below it.
        Feedback("SFX3", {Kalimba, "D5 G5:4", 0.18, 1.1}),
        Feedback("SFX4", {Kalimba, "G5 D5:4", 0.18, 1.1}),
        Feedback("BREATHEIN_SFX5", {GlassBell, "G4 D5 G5:4", 0.22, 1.5}),
        Feedback("BREATHEOUT_SFX6", {GlassBell, "G5 D5 G4:4", 0.22, 1.5}),
    };
}

}  // namespace content::synth
