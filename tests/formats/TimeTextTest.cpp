#include <gtest/gtest.h>

#include "formats/TimeText.h"

namespace formats {
namespace {

using namespace std::chrono_literals;

TEST(TimeText, FieldsArePaddedAndNeverRoundedUp) {
    EXPECT_EQ(FormatDateTime(platform::DateTime(1709212029999ms), "yyyy-MM-ddTHH:mm:ssZ"),
              "2024-02-29T13:07:09Z");
    EXPECT_EQ(FormatDateTime(platform::DateTime(-1ms), "yyyyMMddHHmmss"), "19691231235959");
}

}  // namespace
}  // namespace formats
