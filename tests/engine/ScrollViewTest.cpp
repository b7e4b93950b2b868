/*
 * Moves scroll views by finger, wheel and code and checks where they come to rest and which taps
 * count as clicks. The fixtures put buttons into the content that `AddView` builds, so a gesture
 * wrongly taken for a tap shows in `clicks`. The normalized position is 1 at the top and 0 at the
 * bottom, while `Scrolled` measures downwards from the top. Elapsed time matters: rows that code
 * has just brought in take a tap only after a settling time, those the user scrolled to take it at
 * once.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "support/Stage.h"

namespace engine {
namespace {

using namespace support;

ScrollView& AddView(Object& parent, Vec2 contentSize) {
    Object& viewport = parent.AddChild("Viewport");
    viewport.Add<Mask>();
    ScrollView& view = viewport.Add<ScrollView>();
    view.content = viewport.AddChild("Content").Transform();
    view.content->Place(anchor::CENTER, contentSize);
    return view;
}

/// A button 2720 high in a view of 720.
struct ScrollViewTest : testing::Test {
    Stage stage{{.size = {405, 720}}};
    ScrollView& view = AddView(stage.Canvas(), {405, 2720});
    int clicks = 0;

    ScrollViewTest() {
        view.content->Owner().Add<Box>(BoxStyle{.color = WHITE, .fadeTo = BLACK});
        view.content->Owner().Add<Button>().onClick.Add(view, [this] { ++clicks; });
        // The user has seen the list before flicking it.
        stage.Run(rig::Duration(Reach::SETTLING_SECONDS));
    }

    // World y points up and the view's top lies at 720, so 0 means the top of the content and 2720
    // - 720 = 2000 its bottom.
    float Scrolled() const { return view.content->WorldRect().Max().y - 720; }
    void Flick() { stage.Drag({200, 200}, {200, 400}, 0.15s); }
};

TEST_F(ScrollViewTest, CoastsAfterAFlickAndComesToAnExactRest) {
    Flick();
    stage.Run(3s);
    EXPECT_GT(Scrolled(), 500);
    EXPECT_EQ(clicks, 0);

    stage.device.window.SetLive(true);
    view.onValueChanged.Add(view, [](Vec2) { ADD_FAILURE(); });
    stage.Run(1s);
    // A view at exact rest asks for no more painting; one that crept on by fractions would keep
    // painting.
    EXPECT_EQ(stage.device.window.PaintedFrames(), 1);
}

TEST_F(ScrollViewTest, APressStopsItWithoutClicking) {
    const std::pair<const char*, std::function<void()>> movements[] = {
        {"flicked", [&] { Flick(); }},
        {"turned by the wheel",
         [&] {
             stage.TurnWheel({200, 300}, {0, -3});
         }},
    };
    for (const auto& [how, move] : movements) {
        SCOPED_TRACE(how);
        view.SetVerticalPosition(1);
        stage.Run(1s);
        move();
        // Read while the view still moves. The press must hold it exactly here, and only the
        // second tap, on a resting view, may click.
        const float caughtAt = Scrolled();
        ASSERT_GT(caughtAt, 0);
        stage.Tap(Vec2{200, 300});
        stage.Run(1s);
        EXPECT_EQ(Scrolled(), caughtAt);
        EXPECT_EQ(clicks, 0);
        stage.Tap(Vec2{200, 300});
        EXPECT_EQ(std::exchange(clicks, 0), 1);
    }
}

TEST_F(ScrollViewTest, ResistsBeyondItsEndsAndSpringsBack) {
    stage.Press({200, 400});
    stage.Move({200, 300});
    // The finger went 100 beyond the end, the content only 40.
    EXPECT_NEAR(Scrolled(), -40, 0.01);
    stage.Release({200, 300});
    EXPECT_LT(Scrolled(), -20);
    stage.Run(1s);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    // Starts at 0.85 * 2000 = 1700; the flick adds 200 and its momentum, and all of it must end at
    // 2000.
    view.SetVerticalPosition(0.15f);
    Flick();
    stage.Run(2s);
    EXPECT_NEAR(Scrolled(), 2000, 0.01);
}

TEST_F(ScrollViewTest, KeepsItsDistanceFromTheTopAsTheContentChangesSize) {
    view.SetVerticalPosition(0.75f);
    // 0.75 stands for 0.25 * 2000 = 500 from the top. A height of 4000 leaves that alone, 1000
    // allows no more than 1000 - 720 = 280, and 300 fits into the view, which leaves 0.
    for (const auto& [height, scrolled] : {std::pair{4000, 500}, {1000, 280}, {300, 0}}) {
        view.content->SetSizeDelta(Vec2(405, height));
        stage.Step();
        EXPECT_NEAR(Scrolled(), scrolled, 0.01) << height;
    }
}

TEST_F(ScrollViewTest, YieldsToCodeThatPlacesTheContent) {
    Flick();
    // Puts the centred content in its middle, (2720 - 720) / 2 = 1000 down; momentum left from the
    // flick must not carry it on.
    view.content->SetY(0);
    stage.Run(1s);
    EXPECT_EQ(view.NormalizedPosition().y, 0.5f);
}

TEST_F(ScrollViewTest, ScrollsNoFurtherThanNeededToShowSomething) {
    RectTransform& row = view.content->Owner().AddChild("Row").Transform();
    row.Place(anchor::TOP, {405, 100}, {0, -1000});
    // With its margin of 10 the row spans 990 to 1110. From the top its lower edge decides, 1110 -
    // 720 = 390; from 500 it is already in view; from 2000 its upper edge decides, 990.
    for (const auto& [from, scrolled] : {std::pair{1.0f, 390}, {0.75f, 500}, {0.0f, 990}}) {
        view.SetVerticalPosition(from);
        view.ScrollIntoView(row, 10);
        EXPECT_NEAR(Scrolled(), scrolled, 0.01) << from;
    }
}

TEST_F(ScrollViewTest, NestedViewsEachTakeTheirOwnAxis) {
    ScrollView& inner = AddView(view.content->Owner(), {1405, 2720});
    inner.horizontal = true;
    // Without inertia the views stop where the finger does, so the distances are exact: 100 of the
    // inner view's 1000 sideways, and 100 of the outer one plus 72 for each turn of the wheel.
    inner.vertical = inner.inertia = view.inertia = false;
    stage.Drag({300, 200}, {200, 230}, 0.2s);
    stage.Drag({300, 200}, {270, 300}, 0.2s);
    stage.TurnWheel({200, 200}, {0, -1});
    stage.TurnWheel({200, 200}, {0, -1});
    stage.Run(1s);
    EXPECT_NEAR(inner.NormalizedPosition().x, 0.1, 1e-4);
    EXPECT_NEAR(Scrolled(), 100 + 144, 0.02);
}

/// Rows of 40 in a window of 200, which the user has seen for a while. A finger at the bottom of the window
/// taps the row that the last of a movement brought in.
struct ListTest : testing::Test {
    static constexpr int ROWS = 20;
    static constexpr Vec2 MIDDLE{200, 400};
    static constexpr Vec2 BOTTOM{200, 305};

    Stage stage{{.size = {405, 720}}};
    ScrollView& view = AddView(stage.Canvas(), {405, 40 * ROWS});
    int clicks = 0;

    ListTest() {
        view.Transform().Place(anchor::BOTTOM_LEFT, {405, 200}, {0, 300});
        for (int i = 0; i < ROWS; ++i) {
            RectTransform& row = view.content->Owner().AddChild("Row").Transform();
            row.Place(anchor::TOP, {405, 40}, {0, -40.0f * i});
            row.Owner().Add<Button>().onClick.Add(view, [this] { ++clicks; });
        }
        stage.Run(1s);
    }

    /// At the top and at rest, with some other row as the tap before.
    void BeginAtTheTop() {
        view.SetVerticalPosition(1);
        stage.Run(1s);
        stage.Tap(MIDDLE);
        clicks = 0;
    }

    void RunToRest() {
        // -1 is no position a view at rest can have, so at least one step runs. The loop ends with
        // the first step that moves nothing, which gives new rows no extra time to settle.
        for (Vec2 last{-1}; view.NormalizedPosition() != last;) {
            last = view.NormalizedPosition();
            stage.Step();
        }
    }
};

TEST_F(ListTest, WhatTheUsersOwnScrollingBroughtInTakesATapAtOnceWhenItRests) {
    const struct {
        const char* how;
        std::function<void()> scroll;
        int clicksAtOnce;
    } cases[] = {
        {"turned by the wheel",
         [&] {
             stage.TurnWheel(MIDDLE, {0, -2});
         },
         1},
        {"dragged",
         [&] {
             stage.Drag(MIDDLE, MIDDLE + Vec2{0, 130}, 0.3s, 0.2s);
         },
         1},
        // A button that scrolls the list brings in what a second tap must not act on.
        {"placed by code", [&] { view.SetVerticalPosition(1 - 144.0f / (40 * ROWS - 200)); }, 0},
    };
    for (const auto& [how, scroll, clicksAtOnce] : cases) {
        SCOPED_TRACE(how);
        BeginAtTheTop();
        scroll();
        RunToRest();
        ASSERT_GT(view.NormalizedPosition().y, 0.7f);
        stage.HastyTap(BOTTOM);
        EXPECT_EQ(std::exchange(clicks, 0), clicksAtOnce);
        stage.Run(rig::Duration(Reach::SETTLING_SECONDS));
        stage.HastyTap(BOTTOM);
        EXPECT_EQ(std::exchange(clicks, 0), 1);
    }
}

TEST_F(ListTest, AnotherFingerOnAListThatOneDragsChoosesOnlyOnceTheListHoldsStill) {
    const struct {
        const char* how;
        rig::Duration held;
        int clicks;
    } cases[] = {
        {"as it goes", {}, 0},
        {"held still", 0.15s, 1},
    };
    for (const auto& [how, held, expected] : cases) {
        SCOPED_TRACE(how);
        BeginAtTheTop();
        // The drag brings in row after row under the other finger, at the bottom of the window.
        stage.Press(MIDDLE);
        // Six moves of 15 scroll by 90, so the row under `BOTTOM` changes from the fifth to the
        // eighth.
        for (int i = 1; i <= 6; ++i) stage.Move(MIDDLE + Vec2{0, 15.0f * i});
        stage.Run(held);
        // The 1 makes this a second finger; the first still holds the list.
        stage.HastyTap(BOTTOM, 1);
        EXPECT_EQ(clicks, expected);
        stage.Release(MIDDLE + Vec2{0, 90});
        stage.Run(1s);
    }
}

}  // namespace
}  // namespace engine
