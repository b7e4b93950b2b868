/*
 * Checks how stored history text becomes what a list shows: words and colours for figures, mood
 * keys, local dates, series of readings and the order of rows. Stored values may be quoted,
 * padded, incomplete or nonsense, and the tests fix what is kept and what turns into an empty or
 * placeholder result. A clock with a fixed offset stands in for the phone's time zone, so the
 * dates do not depend on the machine that runs the tests.
 */
#include <climits>

#include <gtest/gtest.h>

#include "exercises/history/HistoryRows.h"
#include "formats/TimeText.h"

namespace exercises {
namespace {

using namespace std::chrono_literals;
using enum UIReference::Colors;

/// A phone whose clock is set to a zone that lies `offset` from UTC.
class ZoneClock : public platform::Clock {
public:
    explicit ZoneClock(std::chrono::minutes offset) : offset(offset) {}
    platform::DateTime UtcNow() const override { return {}; }
    platform::DateTime ToLocal(platform::DateTime utc) const override { return utc + offset; }

private:
    std::chrono::minutes offset;
};

// Relaxation shows its signed figure as text and has a translated word for zero. Mindfulness has a
// key in each case: 54 and up is an increase, 47 to 53 no change, 1 to 46 a decrease.
TEST(HistoryRows, RelaxationGoesBySignAndMindfulnessByItsBands) {
    EXPECT_EQ(RelaxationWord(14), (FigureWord{.text = "+14%", .color = Green}));
    EXPECT_EQ(RelaxationWord(-7), (FigureWord{.text = "-7%", .color = Orange}));
    EXPECT_EQ(RelaxationWord(0), (FigureWord{.key = "UI_NoChange", .color = Yellow}));

    struct Case {
        int mindfulnessEnd, attention, relaxation;
        const char* key;
        UIReference::Colors color;
    };
    const Case cases[] = {
        {54, 0, 0, "UI_Increased", Green},        {53, 0, 0, "UI_NoChange", Yellow},
        {47, 0, 0, "UI_NoChange", Yellow},        {46, 0, 0, "UI_Decreased", Orange},
        {1, 0, 0, "UI_Decreased", Orange},        {0, 30, 60, "UI_NeedToFocus", Orange},
        {0, 60, 30, "UI_NeedToRelax", Orange},    {0, 40, 40, "UI_NeedToRelax", Orange},
        {-900, 10, 20, "UI_NeedToFocus", Orange}, {INT_MIN, 10, 20, "UI_NeedToFocus", Orange},
        {INT_MAX, 0, 0, "UI_Increased", Green},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MindfulnessWord(each.mindfulnessEnd, each.attention, each.relaxation),
                  (FigureWord{.key = each.key, .color = each.color}))
            << each.mindfulnessEnd;
    }
    EXPECT_EQ(NoFigureWord(), (FigureWord{.text = "--", .color = Grey}));
}

// Quotes, spaces around the word and case are ignored, and the key comes back with one capital.
// Unknown moods, the word NULL and two moods joined by a bar give an empty key.
TEST(HistoryRows, MoodsBecomeKeysAndOddOnesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"RELAXED", "Relaxed"},
        {"\"HATEFUL\"", "Hateful"},
        {"glad", "Glad"},
        {" Tired ", "Tired"},
        {"", ""},
        {"NULL", ""},
        {"SOMETHING", ""},
        {"RELAXED|GLAD", ""},
    };
    for (const auto& [stored, key] : cases) EXPECT_EQ(MoodKey(stored), key) << stored;
}

// 23:30 UTC plus 9 hours is 08:30 the next day, while minus 10 hours stays on the 26th. An offset
// in the text is applied first: 23:30 at +01:00 is 22:30 UTC, which is the 27th again at +9.
TEST(HistoryRows, DatesAreThePhonesLocalDay) {
    const ZoneClock tokyo(9h), honolulu(-10h);
    const auto date = [](std::string_view stored, const platform::Clock& clock) {
        return RowDate(LocalTimeOf(stored, clock));
    };
    EXPECT_EQ(date("2026-12-26T23:30:00Z", tokyo), "2026/12/27");
    EXPECT_EQ(date("\"2026-12-26T23:30:00Z\"", honolulu), "2026/12/26");
    EXPECT_EQ(date("2027-01-01T05:00:00Z", honolulu), "2026/12/31");
    EXPECT_EQ(date("2026-12-26T23:30:00+01:00", tokyo), "2026/12/27");
    // Without a zone the time is taken as local already. Read as UTC it would have become the
    // 27th.
    EXPECT_EQ(date("2026-12-26T23:30:00", tokyo), "2026/12/26");
    // A day that the calendar lacks, such as 30 February, counts as unreadable instead of moving
    // into March.
    for (const char* odd : {"", "null", "yesterday", "2026-02-30T10:00:00Z", "0000-00-00T00:00:00Z"}) {
        EXPECT_EQ(date(odd, tokyo), "--") << odd;
    }
}

// Bars separate rows, and a row needs two readable numbers, while the third field may be missing.
// The rows with x, nan, a single number, empty fields or 1e99, which is too large for a float, are
// dropped whole, so both lists stay in step.
TEST(HistoryRows, ClassicMentalStatesKeepOnlyReadableRows) {
    const ClassicReadings readings = ReadClassicMentalState(
        "0.523,0.610,0|\"0.540\",\"0.598\",\"0\"|x,0.5,0|0.7|0.1,0.2|,|nan,0.5|0.3,1e99|");
    EXPECT_EQ(readings.attention, (std::vector<float>{0.523f, 0.540f, 0.1f}));
    EXPECT_EQ(readings.relaxation, (std::vector<float>{0.610f, 0.598f, 0.2f}));
    EXPECT_TRUE(ReadClassicMentalState("").attention.empty());
    EXPECT_TRUE(ReadClassicMentalState("||||").attention.empty());
}

// Here five fields are needed. The third row falls out because 72.5 is no whole heart rate, and
// the fourth because it has four fields. The last stays: its quotes are removed and its sixth
// field is ignored.
TEST(HistoryRows, TrackerMentalStatesKeepOnlyWholeRows) {
    const TrackerReadings readings = ReadTrackerMentalState(
        "0.523,0.610,0.347,72,97|0.540,0.598,0.352,73,97|0.5,0.5,0.5,72.5,97|0.5,0.5,0.5,72|\"0.1\",0.2,0.3,"
        "60,90,9");
    EXPECT_EQ(readings.attention, (std::vector<float>{0.523f, 0.540f, 0.1f}));
    EXPECT_EQ(readings.relaxation, (std::vector<float>{0.610f, 0.598f, 0.2f}));
    EXPECT_EQ(readings.mentalWorkload, (std::vector<float>{0.347f, 0.352f, 0.3f}));
    EXPECT_EQ(readings.heartRate, (std::vector<int>{72, 73, 60}));
    EXPECT_EQ(readings.spo2, (std::vector<int>{97, 97, 90}));
}

TEST(HistoryRows, SmoothingAveragesUpToThreeSeconds) {
    const std::vector<float> values{0.3f, 0.6f, 0.9f, 0.3f, 0.0f};
    const std::vector<float> smoothened = Smoothen(values);
    const float expected[] = {0.3f, 0.45f, 0.6f, 0.6f, 0.4f};
    // An assertion, since the loop below indexes the expected values by the size of the result.
    ASSERT_EQ(smoothened.size(), std::size(expected));
    for (std::size_t i = 0; i < smoothened.size(); ++i) EXPECT_FLOAT_EQ(smoothened[i], expected[i]) << i;
    EXPECT_TRUE(Smoothen({}).empty());
}

// The result is indices, counting down from the last. With 45 rows and a limit of 30 they run from
// 44 to 15. A limit above the number of rows gives them all, and one of zero or less gives none.
TEST(HistoryRows, TheNewestAreListedFirst) {
    const std::vector<std::size_t> of45 = NewestFirst(45, 30);
    ASSERT_EQ(of45.size(), 30u);
    EXPECT_EQ(of45.front(), 44u);
    EXPECT_EQ(of45.back(), 15u);
    EXPECT_EQ(NewestFirst(3, 30), (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_TRUE(NewestFirst(0, 30).empty());
    EXPECT_TRUE(NewestFirst(5, 0).empty());
    EXPECT_TRUE(NewestFirst(5, -1).empty());
}

}  // namespace
}  // namespace exercises
