/*
 * Checks the type derived from a connect id: no second part means Headset, while an unknown or
 * empty one yields nothing.
 */
#include <gtest/gtest.h>

#include "headset/link/ConnectId.h"

namespace headset {

TEST(ConnectId, OnlyItsSecondPartNamesTheFamily) {
    EXPECT_EQ(ConnectionTypeOf("MAGENE"), ConnectionType::Headset);
    EXPECT_EQ(ConnectionTypeOf("AA_MAGENE-H64_BRELIN"), ConnectionType::MageneSensor);
    EXPECT_EQ(ConnectionTypeOf("AA_OTHER_BRELIN"), std::nullopt);
    EXPECT_EQ(ConnectionTypeOf("AA_"), std::nullopt);
}

}  // namespace headset
