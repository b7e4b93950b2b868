/*
 * Checks the formatting of times by a pattern and the reading of stored ones, with or without a
 * zone. What is read is formatted again for comparison, so the second test relies on the first.
 */
#include <gtest/gtest.h>

#include "formats/TimeText.h"

namespace formats {
namespace {

using namespace std::chrono_literals;

TEST(TimeText, FieldsArePaddedAndNeverRoundedUp) {
    EXPECT_EQ(FormatDateTime(platform::DateTime(1709212029999ms), "yyyy-MM-ddTHH:mm:ssZ"),
              "2024-02-29T13:07:09Z");
    // A millisecond before the epoch belongs to the last second of 1969, so the division must
    // round down and not towards zero.
    EXPECT_EQ(FormatDateTime(platform::DateTime(-1ms), "yyyyMMddHHmmss"), "19691231235959");
}

TEST(TimeText, StoredTimesAreReadBackWithTheirZone) {
    struct Case {
        const char* text;
        const char* utc;
        bool isUtc;
    };
    // An offset is subtracted: 07:30:05 at +08:00 is 23:30:05 of the day before. Without a zone
    // the fields stay as written and `isUtc` is false.
    const Case cases[] = {
        {"2026-12-26T23:30:05Z", "2026-12-26 23:30:05", true},
        {"2026-12-26T23:30:05.250Z", "2026-12-26 23:30:05", true},
        {"2026-12-27T07:30:05+08:00", "2026-12-26 23:30:05", true},
        {"2026-12-26T20:00:05-0330", "2026-12-26 23:30:05", true},
        {"2026-12-26 23:30:05", "2026-12-26 23:30:05", false},
        {"2024-02-29", "2024-02-29 00:00:00", false},
    };
    for (const Case& each : cases) {
        const std::optional<ReadTime> read = ParseDateTime(each.text);
        ASSERT_TRUE(read) << each.text;
        EXPECT_EQ(FormatDateTime(read->time, "yyyy-MM-dd HH:mm:ss"), each.utc) << each.text;
        EXPECT_EQ(read->isUtc, each.isUtc) << each.text;
    }
    // The pattern above shows no fraction, so this checks that it was kept.
    EXPECT_EQ(ParseDateTime("2026-12-26T23:30:05.250Z")->time.time_since_epoch() % 1000, 250ms);
}

TEST(TimeText, WhatIsNoTimeGivesNone) {
    for (const char* text :
         {"", "null", "2023-02-29T10:00:00Z", "2026-13-01T10:00:00Z", "2026-12-26T24:00:00Z",
          "2026-12-26T10:60:00Z", "2026-12-26T10:00:00Zulu", "2026-12-26T10:00Z", "26-12-2026",
          "2026-12-26T10:00:00.Z", "2026-12-26T10:00:00+8", "+2026-12-26T10:00:00Z", "2026-12-26x",
          "99999-12-26T10:00:00Z"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace formats
