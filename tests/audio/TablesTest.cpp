/*
 * Feeds table text to the parser and compares the resulting rows, effects, sequences and track
 * lists with exact values. The block test looks at bare rows; the effect and sequence tests go
 * through Read, which returns the definitions by name. A fault in a block is logged and ends the
 * reading, while a bad list gives no value or throws.
 */
#include <gmock/gmock.h>

#include "audio/tables/CSVParser.h"
#include "audio/tables/EFXStructure.h"
#include "audio/tables/SoundSequence.h"
#include "formats/Text.h"
#include "support/LogRecorder.h"

namespace audio {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using Rows = std::vector<std::vector<std::string>>;

TEST(CSVParser, MarkersCountOnlyAtTheStartOfALine) {
    // The indented \" <\" opens nothing, and text after a real marker is dropped. Inside a block
    // \"<,c\" and \" >\" are plain rows. Spaces go from the ends of a line but stay around its
    // commas. An empty line gives no row, a blank one gives a row with one empty cell, and the end
    // of the text closes an open block.
    const auto blocks = CSVParser::parseCSVBlock(
        "note\n <\n< ignored\r\n a, b \r\n\n\r\n<,c\n >\n>\nnote\n<\nopen", '<', '>');
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].rows, (Rows{{"a", " b"}, {""}, {"<", "c"}, {">"}}));
    EXPECT_THAT(blocks[1].rows, ElementsAre(ElementsAre("open")));
}

std::string PlainEffect(const std::string& name) {
    return "<\nEFFECT_NAME," + name +
           "\nFADE_IN,0\nFADE_OUT,0\nLOOP,0\nBURST,0\nDELAY,0\nCOMPLETE_WITHIN,0\n"
           "COMPLETE_ON_START,0\nPLAY_PART,0\nMAX_VOLUME,-1\n>\n";
}

template <class Definition>
std::map<std::string, Definition> Read(const std::string& text) {
    std::map<std::string, Definition> definitions;
    // The map is filled in place, so what was read before a malformed block survives it.
    CSVParser::ReadDefinitions("Table.csv", text, definitions);
    return definitions;
}

TEST(EffectTable, RowsAreReadByPositionWhateverTheirLabels) {
    // This block covers the lenient cases: empty labels, a padded name, a plus sign, an exponent,
    // and a surplus last row that is ignored. The negative second number of the fade-in is raised
    // to 0.
    const auto effects = Read<EFXStructure>(
        "<\r\n, FULL \r\n,1.5,-2\r\n,3,5e-1\r\n, "
        "+2\r\n,4,0.25\r\n,6\r\n,7\r\n,2\r\n,8\r\n,0\r\nextra\r\n>\r\n" +
        PlainEffect("PLAIN"));
    const EFXStructure& full = effects.at("FULL");
    EXPECT_EQ(full.getEFXName(), "FULL");
    EXPECT_THAT(full.getFadeIn().value(), testing::FieldsAre(1.5f, 0.f));
    EXPECT_THAT(full.getFadeOut().value(), testing::FieldsAre(3.f, 0.5f));
    EXPECT_THAT(full.getBurst().value(), testing::FieldsAre(4, 0.25f));
    EXPECT_EQ(full.getLoop(), 2);
    EXPECT_EQ(full.getDelay(), 6);
    EXPECT_EQ(full.getCompleteWithin(), 7);
    EXPECT_EQ(full.getCompleteOnStart(), 2);
    EXPECT_EQ(full.getPlayPart(), 8);
    EXPECT_EQ(full.getMaxVolume(), 0);

    const EFXStructure& plain = effects.at("PLAIN");
    // Zero leaves these values unset, but the cap needs -1, since the 0 above was kept as a cap.
    EXPECT_FALSE(plain.getFadeIn() || plain.getFadeOut() || plain.getLoop() || plain.getBurst() ||
                 plain.getDelay() || plain.getCompleteWithin() || plain.getCompleteOnStart() ||
                 plain.getPlayPart() || plain.getMaxVolume());
}

TEST(EffectTable, AMalformedBlockIsNamedAndThoseBeforeItStay) {
    const struct {
        // A fade of 0 needs no second number, but a fade of 1 does, hence the missing column 3.
        // The blank line before DELAY counts as row 6 and pushes the rest down. In the last case
        // the block closes at once, so it has no name to report.
        std::string_view from, to, error;
    } faults[] = {
        {"FADE_IN,0", "FADE_IN,1", "(B): row 2, column 3 is missing"},
        {"LOOP,0", "LOOP,1.5", "(B): row 4, column 2 is no integer"},
        {"DELAY,0", "DELAY,soon", "(B): row 6, column 2 is no number"},
        {"DELAY,0", " \nDELAY,0", "(B): row 6, column 2 is missing"},
        {"MAX_VOLUME,-1", "", "(B): row 10, column 2 is missing"},
        {"NAME,B", "NAME, A", "(A): the name is defined twice"},
        {"<", "<\n>", "(unnamed): row 1, column 2 is missing"},
    };
    for (const auto& [from, to, error] : faults) {
        SCOPED_TRACE(error);
        const support::LogRecorder log;
        const std::string faulty = formats::ReplaceAll(PlainEffect("B"), from, to);
        // C is well formed too, but it stands behind the fault and is not read.
        EXPECT_THAT(Read<EFXStructure>(PlainEffect("A") + faulty + PlainEffect("C")), ElementsAre(Key("A")));
        EXPECT_EQ(log.Logged("Table.csv is malformed in block 2 " + std::string(error)), 1);
    }
}

TEST(SequenceTable, RowsStandBetweenTheNameAndTheFollower) {
    const auto sequences = Read<SoundSequence>(
        "<\nNAME, RUN\nsky_sfx ,SOFT,1,sfx,2,0\nAudio_Feedback_SFX1,LOUD, "
        "1,SFX,-1,1\nNEXT,ALONE\n>\n<\nNAME,ALONE\n>");
    // Lower-case \"sfx\" does not select the sound effects, so the first row finds a music track;
    // track names match in either case. The two rows give opposite values for the four flags.
    const SoundSequence& run = sequences.at("RUN");
    EXPECT_EQ(run.playNextSeq(), "ALONE");
    EXPECT_THAT(run.sequence(),
                ElementsAre(testing::FieldsAre(BGM::SKY_SFX, testing::_, "SOFT", true, true, false, true),
                            testing::FieldsAre(testing::_, SFX::AUDIO_FEEDBACK_SFX1, "LOUD", false, false,
                                               true, false)));
    // A lone row is both the first and the last, so it gives the name and also the follower, and
    // the sequence follows itself.
    EXPECT_TRUE(sequences.at("ALONE").sequence().empty());
    EXPECT_EQ(sequences.at("ALONE").playNextSeq(), "ALONE");
}

TEST(SequenceTable, ATrackOfTheOtherPoolIsMalformed) {
    const support::LogRecorder log;
    EXPECT_THAT(Read<SoundSequence>("<\n,A\n,-1\n>\n<\n,B\nSKY_SFX,SOFT,0,SFX,0,0\n,-1\n>"),
                ElementsAre(Key("A")));
    EXPECT_EQ(log.Logged("block 2 (B): \"SKY_SFX\" is no track"), 1);
}

TEST(SoundList, IsReadWholeOrNotAtAll) {
    const support::LogRecorder log;
    const auto read = [](std::string_view text) {
        return CSVParser::parseCSVStringEnum<BGM>(
            text, [](const std::string& name) { return TrackNamed<BGM>(formats::Trim(name)); });
    };
    EXPECT_THAT(read("wind ,sky_sfx\r\nwaves, BEACH_SFX").value(),
                ElementsAre(Pair(BGM::BEACH_SFX, "waves"), Pair(BGM::SKY_SFX, "wind ")));
    // The final line break leaves an empty last line, which lacks its two values, so the whole
    // list is refused. Unknown and repeated tracks throw instead.
    EXPECT_FALSE(read("wind,SKY_SFX\n"));
    EXPECT_FALSE(read("wind,SKY_SFX,loud"));
    EXPECT_EQ(log.Logged("does not have exactly 2 values"), 2);
    EXPECT_THROW(read("wind,STORM"), formats::FormatError);
    EXPECT_THROW(read("wind,SKY_SFX\ngale,SKY_SFX"), formats::FormatError);
}

}  // namespace
}  // namespace audio
