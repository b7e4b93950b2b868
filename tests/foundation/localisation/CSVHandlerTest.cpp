/*
 * Checks how CSV text becomes rows and fields, from single lines through whole assets with a
 * header to lines of two million characters.
 */
#include <gtest/gtest.h>

#include "foundation/localisation/CSVHandler.h"
#include "support/LogRecorder.h"

namespace foundation {
namespace {

using Row = CSVHandler::Row;

std::vector<Row> RowsOf(std::string text) {
    return CSVHandler::CsvToStringArr2D({"Bank", std::move(text)}, 1);
}

TEST(CSVHandler, SplitsALineIntoFields) {
    // A quote opens a field only at its start, and text between the closing quote and the next
    // comma is dropped, a "\r" included. An opening quote that finds no partner is dropped, and
    // commas then split as usual.
    const std::pair<std::string_view, Row> cases[] = {
        {"", {""}},
        {",a,,", {"", "a", "", ""}},
        {R"(a,"b, c",d)", {"a", "b, c", "d"}},
        {R"(a,"say ""hi"", then go")", {"a", R"(say ""hi"", then go)"}},
        {R"("""a""","")", {"a", ""}},
        {R"("a"dropped,b)", {"a", "b"}},
        {R"(a"b,c"d)", {R"(a"b)", R"(c"d)"}},
        {R"("never,closed)", {"never", "closed"}},
        {R"("a,b""c,d)", {"a,b", "d"}},
        {"a,b\r", {"a", "b\r"}},
        {"a,\"b\"\r", {"a", "b"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(CSVHandler::Fields(line), fields) << line;
}

TEST(CSVHandler, ReadsTheRowsBelowTheHeader) {
    // The blank first line is not taken for the header, and curly quotes work like straight ones.
    EXPECT_EQ(RowsOf("\n key,text\na,“b, c”\nd,e \r\n\n"), (std::vector<Row>{{"a", "b, c"}, {"d", "e"}}));
    EXPECT_TRUE(RowsOf("key,text\n").empty());
    EXPECT_TRUE(RowsOf("").empty());
}

TEST(CSVHandler, PairsALoneQuoteTwoCharactersFromTheEnd) {
    support::LogRecorder log;
    // The missing quote goes in two characters, not bytes, before the end. "ちは" then follows a
    // closing quote and is lost.
    EXPECT_EQ(RowsOf("key,text\na,\"こんにちは\n\""), (std::vector<Row>{{"a", "こんに"}, {""}}));
    EXPECT_EQ(log.Logged("a,\"こんに\"ちは"), 1);
}

TEST(CSVHandler, CopesWithHugeHostileLines) {
    // At this length, a call per character or a rescan from each quote would show as a crash or a
    // stall.
    constexpr std::size_t SIZE = 2'000'000;
    EXPECT_EQ(CSVHandler::Fields('"' + std::string(SIZE, 'x')).at(0).size(), SIZE);
    EXPECT_EQ(CSVHandler::Fields(std::string(SIZE + 1, '"')), Row{""});
    EXPECT_EQ(CSVHandler::RawFields('"' + std::string(SIZE, ',')).size(), SIZE + 1);
}

}  // namespace
}  // namespace foundation
