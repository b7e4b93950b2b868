/*
 * Checks that structs survive the way to JSON and back, and that unfit text or values end in a
 * FormatError. A struct names its fields once, in `Describe`, which serves both directions. The
 * structs have no equality of their own, so most round trips are compared as text.
 */
#include <limits>

#include <gtest/gtest.h>

#include "formats/Json.h"

namespace formats {
namespace {

enum class Mood { Unknown = -1, Calm };

struct Base {
    int id = 7;
    Mood mood = Mood::Unknown;

    void Describe(JsonFields& fields) {
        fields.Add("id", id);
        fields.Add("mood", mood);
    }
};

struct Record : Base {
    float volume = 1;
    std::string text;
    std::vector<bool> flags{true};
    Base inner;
    std::vector<Record> children;

    void Describe(JsonFields& fields) {
        // The order of these calls is the order in the text, so the fields of the base come first.
        Base::Describe(fields);
        fields.Add("volume", volume);
        fields.Add("text", text);
        fields.Add("flags", flags);
        fields.Add("inner", inner);
        fields.Add("children", children);
    }
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    // The smallest int is spelt as a difference because 2147483648 does not fit an int. `{3}` sets
    // only the id of `inner`, so its mood stays Unknown and is written as -1.
    const Record record{{-2147483647 - 1, Mood::Calm}, 0.1f, "\"静\"\\\n", {false, true}, {3}, {Record()}};
    const std::string text =
        R"({"id":-2147483648,"mood":0,"volume":0.1,"text":"\"静\"\\\n","flags":[false,true],)"
        R"("inner":{"id":3,"mood":-1},"children":[{"id":7,"mood":-1,"volume":1.0,"text":"",)"
        R"("flags":[true],"inner":{"id":7,"mood":-1},"children":[]}]})";
    EXPECT_EQ(ToJson(record), text);
    EXPECT_EQ(ToJson(FromJson<Record>(text)), text);
}

TEST(Json, IgnoresUnknownKeysAndKeepsDefaultsForMissingOnes) {
    // An unknown key is skipped with all it holds, null counts as missing, and a whole number will
    // do for a float.
    const auto record =
        FromJson<Record>(R"({"new":[{"id":1e300}], "id":null, "volume":2, "inner":{"mood":0}})");
    EXPECT_EQ(ToJson(record), ToJson(Record{.volume = 2, .inner = {.mood = Mood::Calm}}));
    EXPECT_EQ(FromJson("{}", Base{.id = 9}).id, 9);
}

TEST(Json, EscapesEveryControlCharacter) {
    Record record;
    for (int byte = 0; byte < 128; ++byte) record.text += static_cast<char>(byte);
    EXPECT_EQ(FromJson<Record>(ToJson(record)).text, record.text);
}

TEST(Json, BracketsInsideAStringAreNotNesting) {
    // The text starts with a backslash and a quote, both escaped in JSON. A depth count that took
    // the escaped quote for the end of the string would go on to count a thousand brackets.
    const Record record{.text = "\\\"" + std::string(1000, '[')};
    EXPECT_EQ(FromJson<Record>(ToJson(record)).text, record.text);
}

TEST(Json, RefusesWhatDoesNotFitTheRecord) {
    // Well-formed JSON, so only its depth can be the reason to refuse it; unlimited recursion
    // could exhaust the stack.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += R"({"children":[)";
    for (int i = 0; i < 100'000; ++i) deep += "]}";
    // Several cases lie just past a limit: 2147483648 is one more than an int holds, and 1e39 fits
    // a double but no float.
    const std::string cases[] = {"",
                                 "null",
                                 "[]",
                                 R"({"id":1)",
                                 "{}x",
                                 R"({"id":"1"})",
                                 R"({"id":1.5})",
                                 R"({"id":2147483648})",
                                 R"({"id":18446744073709551615})",
                                 R"({"mood":-2147483649})",
                                 R"({"volume":1e39})",
                                 R"({"volume":1e999})",
                                 R"({"text":1})",
                                 "{\"text\":\"\xFF\"}",
                                 R"({"text":"\ud800"})",
                                 R"({"flags":[1]})",
                                 R"({"flags":{}})",
                                 R"({"inner":[]})",
                                 R"({"children":[null]})",
                                 deep};
    for (const std::string& text : cases)
        EXPECT_THROW(FromJson<Record>(text), FormatError) << text.substr(0, 40);
}

TEST(Json, WritesNothingThatCouldNotBeReadBack) {
    using Limits = std::numeric_limits<float>;
    // The byte C3 opens a sequence of two bytes that is never completed, and JSON has no number
    // for NaN.
    EXPECT_THROW(ToJson(Record{.text = "\xC3"}), FormatError);
    EXPECT_THROW(ToJson(Record{.volume = Limits::quiet_NaN()}), FormatError);
    EXPECT_EQ(FromJson<Record>(ToJson(Record{.volume = Limits::max()})).volume, Limits::max());
}

}  // namespace
}  // namespace formats
