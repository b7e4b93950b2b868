/*
 * Lays out short texts and checks their size, carets and warnings instead of their pixels. Set
 * starts Qt and fills in fonts where a test names none, and Width measures a text through it. Many
 * expected values are measured from another layout, so they do not depend on the exact metrics of
 * a font.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "desktop/QtTypesetter.h"

namespace desktop {
namespace {

using namespace platform;

std::shared_ptr<const TextLayout> Set(TextBlock block) {
    StartQtOnce();
    if (block.font.families.empty()) block.font.families = {"Inter", "Noto Sans CJK JP", "Noto Sans Thai"};
    return QtTypesetter().Layout(block);
}

float Width(const TextBlock& block) {
    return Set(block)->Size().x;
}

TEST(QtTypesetter, WrapsEveryScriptBetweenWordsIntoLinesOfOneHeight) {
    for (const char* text :
         {"Breathe in slowly", "Hít thở thật chậm", "ゆっくり息を吸って", "หายใจเข้าอย่างช้าๆ"}) {
        SCOPED_TRACE(text);
        const float width = Width({.text = text, .size = 20});
        const auto within = [&](float room) {
            return Set({.text = text, .size = 20, .lineHeight = 1.5f, .wrapWidth = room});
        };
        // The text's own width is just enough for one line of 20 * 1.5 = 30. With a fifth less
        // room it needs two lines, which makes 60.
        EXPECT_EQ(within(width)->Size(), Vec2(width, 30));
        const auto wrapped = within(width * 0.8f);
        EXPECT_FLOAT_EQ(wrapped->Size().y, 60);
        EXPECT_LE(wrapped->Size().x, width * 0.8f);
        EXPECT_FALSE(wrapped->SplitsAWord());
        EXPECT_FALSE(wrapped->LacksGlyphs());
    }
}

TEST(QtTypesetter, CountsEmptyLines) {
    const std::pair<const char*, int> cases[] = {{"", 1}, {"a\n", 2}, {"a\n\nb", 3}};
    for (const auto& [text, lines] : cases) {
        const auto layout = Set({.text = text, .size = 10, .lineHeight = 2});
        EXPECT_FLOAT_EQ(layout->Size().y, 20 * lines) << text;
        // Position 99 lies past the end of each text, so the caret lands on the last line: at 40
        // for the three lines of "a\n\nb".
        EXPECT_FLOAT_EQ(layout->CaretAt(99).y, 20 * (lines - 1)) << text;
        EXPECT_FALSE(layout->LacksGlyphs() || layout->SplitsAWord()) << text;
    }
}

TEST(QtTypesetter, TellsWhatItCouldNotSetWell) {
    EXPECT_TRUE(Set({.text = "Achtsamkeit", .wrapWidth = 40})->SplitsAWord());
    // With no room at all, even two letters have to be parted.
    EXPECT_TRUE(Set({.text = "ab", .wrapWidth = 0})->SplitsAWord());
    EXPECT_FALSE(Set({.text = "version 1.0.0\n(build 1)"})->SplitsAWord());
    EXPECT_TRUE(Set({.text = "a\U000EFF00"})->LacksGlyphs());
}

TEST(QtTypesetter, EachWeightIsAFaceOfItsOwn) {
    using enum FontWeight;
    float lighter = 0;
    for (const FontWeight weight : {Light, Regular, Medium, SemiBold, Bold}) {
        const float width = Width({.text = "mindfulness", .font = {.weight = weight}});
        // Two weights that shared a face would have equal widths and fail here.
        EXPECT_GT(width, lighter) << static_cast<int>(weight);
        lighter = width;
    }
    // The span makes all 11 letters bold, and after the loop lighter holds the width of Bold.
    EXPECT_FLOAT_EQ(Width({.text = "mindfulness", .spans = {{0, 11, true}}}), lighter);
}

TEST(QtTypesetter, TabularDigitsKeepAClockStill) {
    // Unless ones are narrower than zeros by default, equal widths below would prove nothing.
    ASSERT_LT(Width({.text = "11:11"}), Width({.text = "00:00"}));
    const float width = Width({.text = "00:00", .tabularDigits = true});
    for (const char* time : {"11:11", "17:47", "44:44", "09:58"}) {
        EXPECT_NEAR(Width({.text = time, .tabularDigits = true}), width, 0.05) << time;
    }
}

TEST(QtTypesetter, CaretsCountBytesAndStayOutOfGraphemes) {
    const auto layout = Set({.text = "é日e\u0301\n𠮷x", .wrapWidth = 200, .align = TextAlign::Right});
    // In bytes, é takes 0 to 2, 日 2 to 5, the e with its combining accent 5 to 8, the line break 8
    // to 9, 𠮷 9 to 13 and x 13 to 14.
    for (const std::size_t position : {0, 2, 5, 8, 9, 13, 14}) {
        EXPECT_EQ(layout->PositionAt(layout->CaretAt(position).Center()), position);
    }
    EXPECT_NEAR(layout->CaretAt(8).x, 200, 0.1);
    // Position 6 lies between the e and its accent, where no point on the line may put a caret.
    for (float x = 150; x < 210; ++x) EXPECT_NE(layout->PositionAt({x, 5}), 6u);
    EXPECT_EQ(layout->PositionAt({-50, -50}), 0u);
    EXPECT_EQ(layout->PositionAt({500, 500}), 14u);
}

}  // namespace
}  // namespace desktop
