// The audio definition tables: effects and sequences, each read into its manager's map, and the lists of
// downloadable music and sound effects, read as the channel pools read them.
#include "Fuzzing.h"
#include "audio/channels/Tracks.h"
#include "audio/effects/EFXManager.h"
#include "audio/tables/CSVParser.h"
#include "audio/tables/EFXStructure.h"
#include "audio/tables/SoundSequence.h"
#include "formats/Text.h"

namespace {

using audio::CSVParser;

template <class Track>
void ReadSoundList(std::string_view text) {
    const auto parseName = [](std::string_view name) {
        return audio::TrackNamed<Track>(formats::Trim(name));
    };
    try {
        CSVParser::parseCSVStringEnum<Track>(text, parseName);
    } catch (const formats::FormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::Text(data, size);
    audio::EFXManager::Definitions effects;
    CSVParser::ReadDefinitions("Effects", text, effects);
    std::map<std::string, audio::SoundSequence, std::less<>> sequences;
    CSVParser::ReadDefinitions("Sequences", text, sequences);
    ReadSoundList<audio::BGM>(text);
    ReadSoundList<audio::SFX>(text);
    return 0;
}
