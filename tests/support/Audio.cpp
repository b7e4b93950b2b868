/*
 * Writes the text tables that the audio managers load, and adds the managers to a stage with tones
 * for tracks. An AudioScene supplies the tables and track lengths, and AudioManagers passes each
 * part to the manager that needs it.
 */
#include "support/Audio.h"

#include "support/Sounds.h"

namespace support {
namespace {

using namespace audio;

// Serves music and sounds alike; each clip bears the name of its track.
template <class Track>
auto Tones(const std::map<Track, double>& lengths) {
    std::vector<typename ChannelPool<Track>::track> tracks;
    for (const auto& [track, seconds] : lengths)
        tracks.push_back({track, ToneClip(std::string(TrackName(track)), seconds)});
    return tracks;
}

}  // namespace

// Writes every label in a fixed order, with "-1" for a setting that is off. With {{"DELAY", "2"}}
// the block has "DELAY,2" and "-1" on the other eight. A label outside the list is dropped
// silently.
std::string EffectBlock(const std::string& name, const std::map<std::string, std::string>& settings) {
    std::string block = "<\nEFFECT_NAME," + name + "\n";
    for (const std::string label : {"FADE_IN", "FADE_OUT", "LOOP", "BURST", "DELAY", "COMPLETE_WITHIN",
                                    "COMPLETE_ON_START", "PLAY_PART", "MAX_VOLUME"}) {
        block += label + "," + (settings.contains(label) ? settings.at(label) : "-1") + "\n";
    }
    return block + ">\n";
}

std::string SequenceBlock(const std::string& name, const std::vector<std::string>& rows,
                          const std::string& follower) {
    std::string block = "<\nNAME," + name + "\n";
    // The two zeros are the easing columns, which a row leaves out.
    for (const std::string& row : rows) block += row + ",0,0\n";
    return block + "NEXT," + follower + "\n>\n";
}

AudioManagers::AudioManagers(Stage& stage, const AudioScene& scene)
    : effects(stage.Add<EFXManager>([&](EFXManager& manager) {
          manager.loader = {"Effects", EffectBlock("PLAY_NORMAL") + scene.effects};
      })),
      music(stage.Add<BGMManager>(
          [&](BGMManager& manager) { manager.BGMTrackListInspector = Tones(scene.music); })),
      sounds(stage.Add<SFXManager>([&](SFXManager& manager) {
          manager.loader = {"SoundList", scene.soundList};
          manager.SFXTrackListInspector = Tones(scene.sounds);
      })),
      sequences(stage.Add<SequenceManager>([&](SequenceManager& manager) {
          manager.loader = {"Sequences", scene.sequences};
      })) {
    // Lets one frame pass, so that the managers have started before a test uses them.
    stage.Step();
}

bool AudioManagers::IsIdle() const {
    return music.Channels().IsIdle() && sounds.Channels().IsIdle() && sequences.Channels().IsIdle();
}

}  // namespace support
