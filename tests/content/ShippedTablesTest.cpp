/*
 * Checks that the shipped audio tables agree with each other and with the recipes that make the
 * clips. The fixture reads the music and sound lists before each test; the tests follow the names
 * from sequences to effects, followers and tracks, and from listed clips to recipes. No audio is
 * played or opened here.
 */
#include <set>

#include <gtest/gtest.h>

#include "audio/channels/Tracks.h"
#include "audio/tables/CSVParser.h"
#include "audio/tables/EFXStructure.h"
#include "audio/tables/SoundSequence.h"
#include "content/Recipe.h"
#include "content/Shipped.h"

namespace audio {
namespace {

using shipped::project;

class ShippedTables : public testing::Test {
protected:
    template <class Definition>
    std::map<std::string, Definition> ReadTable(const std::string& asset) const {
        const std::string text = project.ReadAsset(asset);
        std::map<std::string, Definition> definitions;
        CSVParser::ReadDefinitions(asset, text, definitions);
        // Counts the raw blocks apart from the parsed definitions: a block that was dropped, or
        // that replaced another of the same name, leaves fewer definitions than blocks.
        EXPECT_EQ(definitions.size(), CSVParser::parseCSVBlock(text, '<', '>').size())
            << asset << " is malformed";
        return definitions;
    }

    template <class Track>
    std::map<Track, std::string> ReadList(const std::string& asset) const {
        // A list without a value throws here, while the fixture is being built, so no test body
        // runs on a partial list.
        return CSVParser::parseCSVStringEnum<Track>(project.ReadAsset(asset), TrackNamed<Track>).value();
    }

    const std::map<BGM, std::string> music = ReadList<BGM>("audio/MusicList.csv");
    const std::map<SFX, std::string> sounds = ReadList<SFX>("audio/SoundList.csv");
};

TEST_F(ShippedTables, SequencesNameOnlyWhatExists) {
    const auto effects = ReadTable<EFXStructure>("audio/Effects.csv");
    const auto sequences = ReadTable<SoundSequence>("audio/Sequences.csv");
    EXPECT_TRUE(effects.contains("PLAY_NORMAL"));

    for (const auto& [name, sequence] : sequences) {
        SCOPED_TRACE(name);
        const std::string& follower = sequence.playNextSeq();
        EXPECT_TRUE(follower == SoundSequence::NO_FOLLOWER || sequences.contains(follower)) << follower;
        for (const SoundStructure& row : sequence.sequence()) {
            EXPECT_TRUE(effects.contains(row.effectStructName)) << row.effectStructName;
            // The flag decides which of the row's two track fields counts; the other one is not
            // checked.
            EXPECT_TRUE(row.holdBGM ? music.contains(row.bgmSound) : sounds.contains(row.sfxSound))
                << (row.holdBGM ? TrackName(row.bgmSound) : TrackName(row.sfxSound));
        }
    }
}

TEST_F(ShippedTables, EveryListedClipIsMade) {
    std::set<std::string> made;
    for (const auto recipes : {content::SynthesisedClips, content::SpokenClips}) {
        for (const content::Recipe& recipe : recipes(project)) made.insert(recipe.name);
    }
    // Music must be listed in full, one entry for each BGM name. Sounds have no such check on
    // their number.
    EXPECT_EQ(music.size(), BGM_NAMES.size());
    for (const auto& [track, clip] : music) EXPECT_TRUE(made.contains(clip)) << clip;
    for (const auto& [track, clip] : sounds) EXPECT_TRUE(made.contains(clip)) << clip;
}

}  // namespace
}  // namespace audio
