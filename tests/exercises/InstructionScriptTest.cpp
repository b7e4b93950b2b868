/*
 * Checks how semicolon-separated text turns into instruction rows for one language, and how long
 * those rows last together. Each script is a literal whose first line is a header that yields no
 * row.
 */
#include <gmock/gmock.h>

#include "exercises/session/InstructionScript.h"

namespace exercises {
namespace {

using enum foundation::Language;
using enum InstructionRow::BoxType;
using testing::ElementsAre;

TEST(InstructionScript, EachLanguageGetsItsTimesAndItsVoice) {
    const struct {
        foundation::Language language;
        float screenTime;
        const char* voice;
    } cases[] = {{EN, 4, "VOICE"},    {DE, 4, "VOICE"},    {CN, 5, "VOICE_CN"}, {ZH_TW, 5, "VOICE_CN"},
                 {MY, 6, "MY_VOICE"}, {JP, 4, "JP_VOICE"}, {ID, 4, "ID_VOICE"}, {RO, 4, "RO_VOICE"}};
    for (const auto& [language, screenTime, voice] : cases) {
        SCOPED_TRACE(voice);
        // Row A offers three screen times, and MY takes the third, 6. Row B has one time, 3, for
        // each language here, and its empty voice must stay empty rather than become a bare
        // prefix.
        const auto script =
            ParseInstructionScript("Header\nA;2;4,5,6;Key;VOICE;VOICE_CN\nB;0.5;3;Next;;", language);
        EXPECT_THAT(script.rows, ElementsAre(InstructionRow{Scrolling, 2, screenTime, "Key", voice},
                                             InstructionRow{Still, 0.5f, 3, "Next", ""}));
    }
}

TEST(InstructionScript, ItLastsAllDelaysAndTheLastScreenTime) {
    // The delays sum to 0 + 5 + 5 = 10 and the last row stays for 6, giving 16; the earlier screen
    // times of 9 add nothing.
    EXPECT_EQ(ScriptLength(ParseInstructionScript("Header\nA;0;9;K;;\n-;5;9;;;\nB;5;6;K;;", EN).rows), 16);
    EXPECT_EQ(ScriptLength(ParseInstructionScript("Header", EN).rows), 0);
}

TEST(InstructionScript, MalformedLinesAreSetAsideAndTheRestIsKept) {
    const auto script =
        ParseInstructionScript("Header\r\nA;1;2\r\nA;soon;2;K;;\nA;1,2;2;K;;\nA;-1;2;K;;\nX;1;2;K\r\n", MY);
    EXPECT_THAT(script.malformedLines, ElementsAre("A;1;2", "A;soon;2;K;;", "A;1,2;2;K;;", "A;-1;2;K;;"));
    EXPECT_THAT(script.rows, ElementsAre(InstructionRow{None, 1, 2, "K", ""}));
}

}  // namespace
}  // namespace exercises
