/*
 * Checks which of two palettes answers through the shared instance, and with which colour. The two
 * classes have opposite rules: the newest ColorManager takes over, while the first UIReference
 * stays.
 */
#include <gtest/gtest.h>

#include "foundation/palettes/ColorManager.h"
#include "foundation/palettes/UIReference.h"
#include "support/Stage.h"

namespace foundation {
namespace {

TEST(Palettes, TheNewestScenePaletteAnswersByName) {
    support::Stage stage;
    stage.Add<ColorManager>();
    auto& palette = stage.Add<ColorManager>();
    palette.primary = Color::Hex(1);
    palette.highlight = Color::Hex(2);

    using enum ColorManager::ColorEnum;
    EXPECT_EQ(ColorManager::instance->GetColor(Highlight), Color::Hex(2));
    // CustomColor and values outside the enum both give the primary colour.
    EXPECT_EQ(palette.GetColor(CustomColor), Color::Hex(1));
    EXPECT_EQ(palette.GetColor(ColorManager::ColorEnum{99}), Color::Hex(1));
}

TEST(Palettes, TheFirstAppPaletteStays) {
    support::Stage stage;
    stage.Add<UIReference>().colors[2] = WHITE;
    const Ref<UIReference> second = stage.Add<UIReference>();
    // The second palette is removed by the time this frame ends, which empties the Ref to it.
    stage.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(UIReference::instance->GetColor(UIReference::Colors::Orange), WHITE);
}

}  // namespace
}  // namespace foundation
