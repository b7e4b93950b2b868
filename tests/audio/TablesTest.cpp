#include <gmock/gmock.h>

#include "audio/tables/CSVParser.h"

namespace audio {
namespace {

using testing::ElementsAre;
using Rows = std::vector<std::vector<std::string>>;

TEST(CSVParser, MarkersCountOnlyAtTheStartOfALine) {
    const auto blocks = CSVParser::parseCSVBlock(
        "note\n <\n< ignored\r\n a, b \r\n\n\r\n<,c\n >\n>\nnote\n<\nopen", '<', '>');
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].rows, (Rows{{"a", " b"}, {""}, {"<", "c"}, {">"}}));
    EXPECT_THAT(blocks[1].rows, ElementsAre(ElementsAre("open")));
}

}  // namespace
}  // namespace audio
