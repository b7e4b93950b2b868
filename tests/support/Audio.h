#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/channels/BGMManager.h"
#include "audio/channels/SFXManager.h"
#include "audio/sequences/SequenceManager.h"
#include "support/Stage.h"

namespace support {

/// A block of the effect table, with the settings that are on: `{{"DELAY", "2"}, {"FADE_IN", "1,0"}}`.
std::string EffectBlock(const std::string& name, const std::map<std::string, std::string>& settings = {});
/// A block of the sequence table. A row is "track,effect,waits,BGM|SFX"; none eases in or out.
std::string SequenceBlock(const std::string& name, const std::vector<std::string>& rows,
                          const std::string& follower = "-1");

struct AudioScene {
    /// Besides "PLAY_NORMAL".
    std::string effects;
    std::string sequences;
    /// The tracks of the scene, each a tone of so many seconds.
    std::map<audio::BGM, double> music;
    std::map<audio::SFX, double> sounds;
    /// The downloadable-sound list of the sound effects.
    std::string soundList;
};

/// The four audio managers, started, with five channels each.
struct AudioManagers {
    AudioManagers(Stage& stage, const AudioScene& scene);

    audio::EFXManager& effects;
    audio::BGMManager& music;
    audio::SFXManager& sounds;
    audio::SequenceManager& sequences;

    bool IsIdle() const;
};

}  // namespace support
