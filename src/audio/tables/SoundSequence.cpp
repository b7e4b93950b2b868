/*
 * Builds a sequence from its block of the table. Row 0 names the sequence, the last row names the
 * one that follows, and each row between them becomes one track with its effect, its grouping and
 * its easing.
 */
#include "audio/tables/SoundSequence.h"

#include "audio/tables/CSVParser.h"
#include "formats/Text.h"

namespace audio {
namespace {

enum Column { TRACK, EFFECT, WAIT, KIND, EASE_IN, EASE_OUT };

template <class Track>
Track ReadTrack(const std::string& name) {
    const auto track = TrackNamed<Track>(formats::Trim(name));
    if (!track) throw formats::FormatError("\"" + name + "\" is no track");
    return *track;
}

SoundStructure ReadRow(const CSVBlock& block, std::size_t row) {
    SoundStructure sound;
    sound.effectStructName = block.Text(row, EFFECT);
    sound.waitForEffectToFinish = block.Text(row, WAIT) == "1";
    sound.easeIn = block.Integer(row, EASE_IN) > 0;
    sound.easeOut = block.Integer(row, EASE_OUT) > 0;
    // Any kind but exactly "SFX" is looked up among the `BGM` tracks, and throws if the name is
    // not found there.
    if (block.Text(row, KIND) == "SFX") {
        sound.setSoundType(ReadTrack<SFX>(block.Text(row, TRACK)));
    } else {
        sound.setSoundType(ReadTrack<BGM>(block.Text(row, TRACK)));
    }
    return sound;
}

}  // namespace

void SoundStructure::setSoundType(BGM track) {
    bgmSound = track;
    holdBGM = true;
}

void SoundStructure::setSoundType(SFX track) {
    sfxSound = track;
    holdBGM = false;
}

SoundSequence::SoundSequence(const CSVBlock& effects) : _seqName(formats::Trim(effects.Text(0, 1))) {
    // An empty block has already thrown on reading the name, so this cannot wrap. Of 5 rows, rows
    // 1 to 3 are tracks.
    const std::size_t lastRow = effects.rows.size() - 1;
    for (std::size_t row = 1; row < lastRow; ++row) _sequence.push_back(ReadRow(effects, row));
    _playNextSeq = effects.Text(lastRow, 1);
}

}  // namespace audio
