/*
 * Checks helpers for UTF-8 text: case, trimming, splitting, replacing, validation and conversion
 * from UTF-16.
 */
#include <gtest/gtest.h>

#include "formats/Text.h"

namespace formats {
namespace {

using namespace std::string_literals;
using Pieces = std::vector<std::string>;

TEST(Text, CaseAndWhiteSpaceReachBeyondAscii) {
    EXPECT_EQ(ToUpper("thiền über 禅"), "THIỀN ÜBER 禅");
    EXPECT_EQ(ToLower("THIỀN ÜBER I"), "thiền über i");
    for (const auto& [text, capitalized] :
         {std::pair{"ENTSPANNT", "Entspannt"}, {"éVEILLÉ", "Éveillé"}, {"放松", "放松"}, {"", ""}}) {
        EXPECT_EQ(Capitalized(text), capitalized) << text;
    }
    EXPECT_EQ(Trim("\u3000\t voilà à\u00A0\r\n"), "voilà à");
    EXPECT_EQ(Trim(" \u3000"), "");
    EXPECT_EQ(Trim(" \xFF "), "\xFF");
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(Split(",a,,b,", ','), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), Pieces{""});
    // "\r\n" is one break but "\n\r" is two, hence the empty line before "d".
    EXPECT_EQ(SplitLines("a\r\nb\rc\n\rd"), (Pieces{"a", "b", "c", "", "d"}));
    // A final break opens no further line, whereas `Split` keeps the empty piece at the end.
    EXPECT_EQ(SplitLines("a\n\n"), (Pieces{"a", ""}));
    EXPECT_EQ(SplitLines(""), Pieces{});
}

TEST(Text, ReplacingDoesNotRescanItsOutput) {
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    // Matches are taken from the left and do not overlap.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, MalformedUtf8IsRecognised) {
    EXPECT_TRUE(IsValidUtf8("aé禅😀\uFFFD"));
    // In order: a stray continuation byte, an overlong form, a cut sequence, a surrogate and a
    // value above U+10FFFF.
    for (const char* bytes : {"\x80", "\xC0\x80", "\xE7\xA6", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(IsValidUtf8(bytes)) << testing::PrintToString(bytes);
}

TEST(Text, Utf16SurvivesDamage) {
    EXPECT_EQ(Utf16LeToUtf8("\xE9\x00\x3D\xD8\x00\xDE"s), "é😀");
    // The unpaired surrogate is replaced, and the odd last byte is dropped.
    EXPECT_EQ(Utf16LeToUtf8("\x3D\xD8x\x00y"s), "\uFFFDx");
}

}  // namespace
}  // namespace formats
