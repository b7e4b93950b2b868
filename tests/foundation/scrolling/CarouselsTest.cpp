/*
 * Checks an endless row and column, which repeat numbered items around a centre button, and a
 * carousel, which brings its panels to the front in turn. For the first two, tests move the items
 * by drags, flicks or calls, let the stage run until they rest, and compare one string that gives
 * the order of the items and the one shown. Building that string also checks the spacing, so each
 * reading tests the layout as well.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "foundation/panels/UIObject.h"
#include "foundation/scrolling/CarouselUI.h"
#include "foundation/scrolling/GenerateInfiniteHorizontalScroll.h"
#include "foundation/scrolling/GenerateInfiniteScroll.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace support;

void BuildItem(Object& object) {
    auto& item = object.Add<InfiniteScrollObj>();
    item.imageToUse = object.Add<Image>();
    item.description = object.AddChild("Description").Add<Label>();
}

/// Items of 200 by 200, on a screen of 405 by 720.
struct EndlessScrollTest : testing::Test {
    Stage stage{{.size = {405, 720}}};
    Ref<EndlessScroll> scroll;

    void Furnish(EndlessScroll& subject, int images, Vec2 slotAnchor, Vec2 slotOffset) {
        scroll = subject;
        subject.buttonTemplate = BuildItem;
        subject.images.resize(images);
        // Each item is labelled with its own index, so a reading such as "120[1]201" shows
        // directly how the images repeat.
        for (int i = 0; i < images; ++i) subject.imageDescription.push_back(std::to_string(i));
        subject.firstPositionObj = subject.Owner().AddChild("Slot").Transform();
        subject.firstPositionObj->Place(slotAnchor, {200, 200}, slotOffset);
        subject.centerButton = subject.Owner().AddChild("Center");
        subject.centerButton->Transform().Place(anchor::CENTER, {200, 200});
        subject.centerButton->Add<Button>();
    }

    GenerateInfiniteHorizontalScroll& AddRow(int images, float spacing = 0) {
        auto& added = stage.Add<GenerateInfiniteHorizontalScroll>([&](auto& row) {
            row.maskObj = row.Owner().AddChild("Mask");
            row.spacing = spacing;
            Furnish(row, images, anchor::LEFT, {-100, 0});
        });
        stage.Step();
        return added;
    }

    /// The texts from the left or the top, with the one that is shown in brackets. That one must lie exactly
    /// under the centre button, and all must be `step` apart.
    std::string Reading(float step = 200) const {
        std::map<float, const Label*> inOrder;
        const Vec2 center = rig::CenterOf(*scroll->centerButton);
        for (Object* object : scroll->Owner().Subtree()) {
            const Vec2 away = rig::CenterOf(*object) - center;
            // One key serves both directions: along a row only x varies, along a column only y,
            // and subtracting y puts the upper item first.
            if (auto* item = object->Find<InfiniteScrollObj>())
                inOrder[away.x - away.y] = &*item->description;
        }
        std::string reading;
        // Three items lie before the centre one: at a step of 200 the first is expected at -600
        // and the fourth at 0.
        float slot = -3;
        for (const auto& [place, label] : inOrder) {
            EXPECT_NEAR(place, step * slot++, 0.001);
            reading += label->Owner().IsActive() ? "[" + label->Text() + "]" : label->Text();
        }
        return reading;
    }

    std::string ReadingAtRest(float step = 200) {
        stage.Run(1.5s);
        return Reading(step);
    }
};

TEST_F(EndlessScrollTest, AHeldDragSnapsAndAFlickCarriesOn) {
    AddRow(3);
    EXPECT_EQ(Reading(), "120[1]201");
    // A slow drag of 90, less than half of 200, falls back to the same item, while the same
    // distance in 0.1 s moves on by one.
    stage.Drag({300, 360}, {210, 360}, 0.5s);
    EXPECT_FALSE(scroll->centerButton->IsActive());
    EXPECT_EQ(ReadingAtRest(), "120[1]201");

    stage.Drag({300, 360}, {210, 360}, 0.1s);
    EXPECT_EQ(ReadingAtRest(), "201[2]012");
    stage.Tap(*scroll->centerButton);
    EXPECT_EQ(stage.Logged("Image Num is 2"), 1);

    // A drag of 400 covers two items of 200, which leads from 2 past 1 to 0.
    stage.Drag({0, 360}, {400, 360}, 0.5s);
    EXPECT_EQ(ReadingAtRest(), "012[0]120");
}

TEST_F(EndlessScrollTest, StepsOneItemAtATimeWithAnyCountAndSpacing) {
    auto& row = AddRow(5, 20);
    row.shiftRight();
    stage.Run(0.1s);
    // This call comes while the first step is still running and must not add another, so the row
    // rests on 2.
    row.shiftRight();
    // The item's 200 and the spacing of 20 make a step of 220.
    EXPECT_EQ(ReadingAtRest(220), "401[2]34012");
    row.shiftLeft();
    EXPECT_EQ(ReadingAtRest(220), "340[1]23401");
}

TEST_F(EndlessScrollTest, HidingItInMidStepDoesNotJamIt) {
    auto& row = AddRow(2);
    row.shiftRight();
    row.Owner().SetActive(false);
    row.Owner().SetActive(true);
    // No frame has run since the step began, so hiding and showing alone must leave the items in
    // line, with 1 still shown.
    EXPECT_EQ(Reading(), "010[1]01");
    row.shiftLeft();
    EXPECT_EQ(ReadingAtRest(), "101[0]10");
}

TEST_F(EndlessScrollTest, TheColumnRecyclesBothWaysAndSettlesAfterOverlappingFlicks) {
    auto& column = stage.Add<GenerateInfiniteScroll>([&](auto& subject) {
        // The parameter has a deduced type, so the template keyword is needed for Add<Image> to
        // parse.
        subject.centerBackground = subject.Owner().AddChild("Background").template Add<Image>();
        Furnish(subject, 3, anchor::TOP, {});
    });
    EXPECT_EQ(ReadingAtRest(), "120[1]201");
    stage.Drag({200, 200}, {200, 450}, 0.5s);
    EXPECT_FALSE(column.centerBackground->Owner().IsActive());
    EXPECT_EQ(ReadingAtRest(), "201[2]012");
    stage.Drag({200, 400}, {200, 300}, 0.1s);
    EXPECT_EQ(ReadingAtRest(), "120[1]201");

    for (int i = 0; i < 2; ++i) stage.Drag({200, 200}, {200, 330}, 0.1s);
    // Where the overlapping flicks end is left open; what counts is that an item is shown again at
    // rest.
    EXPECT_NE(ReadingAtRest().find('['), std::string::npos);
    EXPECT_TRUE(column.centerBackground->Owner().IsActive());
}

TEST(CarouselUI, BringsEachPanelToTheFrontInTurn) {
    Stage stage;
    auto& carousel = stage.Add<CarouselUI>([](CarouselUI& subject) {
        subject.showDuration = 1;
        subject.vanishingPoint = subject.Owner().AddChild("VanishingPoint").Transform();
        for (const float x : {100, 200, 300}) {
            Object& panel = subject.Owner().AddChild("Panel");
            panel.Transform().SetX(x);
            panel.Add<UIObject>();
            subject.scrollingElements.emplace_back(panel.Transform());
        }
    });
    const auto expectInFocus = [&](int focus) {
        for (int place = 0; place < 3; ++place) {
            // With focus 2, panels 2, 0 and 1 must stand at 100, 200 and 300, and only panel 2 is
            // active.
            const RectTransform& panel = *carousel.scrollingElements[(focus + place) % 3];
            EXPECT_EQ(panel.Owner().IsActive(), place == 0);
            EXPECT_EQ(panel.Position().x, 100 * (place + 1));
        }
    };
    stage.Run(0.5s);
    for (const int focus : {0, 1, 2, 0}) {
        expectInFocus(focus);
        stage.Run(1.5s);
    }

    stage.Run(0.9s);
    // Panel 1 has the focus by now and is caught on its way out, left of its place at 100. Hiding
    // and showing the carousel must put it back there.
    EXPECT_LT(carousel.scrollingElements[1]->Position().x, 100);
    carousel.Owner().SetActive(false);
    carousel.Owner().SetActive(true);
    expectInFocus(1);
}

}  // namespace
}  // namespace foundation
