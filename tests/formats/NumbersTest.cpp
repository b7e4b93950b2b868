/*
 * Checks that number parsing takes a whole text or gives nothing.
 */
#include <gtest/gtest.h>

#include "formats/Numbers.h"

namespace formats {
namespace {

TEST(Numbers, SignsAndSurroundingSpaceAreAllowed) {
    EXPECT_EQ(ParseInt(" +42\r\n"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ParseFloat("\t-.5 "), -0.5f);
    EXPECT_EQ(ParseFloat("+1.25E2"), 125.0f);
}

TEST(Numbers, AnythingElseIsNoNumber) {
    // "1e99" is well formed but exceeds a float, so both parsers refuse it.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1x", "0x10", "1,5", "nan", "inf", "1e99"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    // A float may be written like this, so only `ParseInt` is asked.
    EXPECT_EQ(ParseInt("1.0"), std::nullopt);
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
}

}  // namespace
}  // namespace formats
