#pragma once

#include <string>
#include <vector>

#include "audio/channels/Tracks.h"

namespace audio {

struct CSVBlock;

/// A row of a sequence: a track, and how it is played.
struct SoundStructure {
    BGM bgmSound{};
    SFX sfxSound{};
    std::string effectStructName;
    /// The row opens a group, which starts when the group before it has finished.
    bool waitForEffectToFinish = false;
    bool easeIn = false;
    bool easeOut = false;
    /// Whether the track is `bgmSound` or `sfxSound`.
    bool holdBGM = false;

    void setSoundType(BGM track);
    void setSoundType(SFX track);
};

/// A block of the sequence table: a run of music and sound effects.
class SoundSequence {
public:
    static constexpr std::string_view NO_FOLLOWER = "-1";

    /// Throws `formats::FormatError` for a malformed block.
    explicit SoundSequence(const CSVBlock& effects);

    const std::string& seqName() const { return _seqName; }
    /// The sequence that follows on the same channel, or `NO_FOLLOWER`.
    const std::string& playNextSeq() const { return _playNextSeq; }
    const std::vector<SoundStructure>& sequence() const { return _sequence; }

private:
    std::string _seqName;
    std::string _playNextSeq;
    std::vector<SoundStructure> _sequence;
};

}  // namespace audio
