/*
 * Exercises the UI on a simulated device: tests build objects on a stage, drive it with frames,
 * taps and drags, then read back rects, pixels, carets or click counts. Layout is read through
 * WorldRectOf, which brings it up to date first, while painting, touches and animation need the
 * stage to run. The touch tests share a fixture with one counting button, and a derived fixture
 * adds a second to find out when a quick follow-up tap may act on something that has just
 * appeared. Positions count from the bottom left, pixels from the top left.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "standins/phone/PermissionService.h"
#include "support/Stage.h"

namespace engine {
namespace {

using namespace support;

// The LayoutElement is attached in the callback of AddChild, so callers get the finished item back
// and can hang a further group on it.
Object& Wishing(Object& parent, const LayoutWish& wish) {
    return parent.AddChild("Item", [&](Object& item) { item.Add<LayoutElement>(wish); });
}

// Updates the layout before reading, so that a resize or a SetActive made just before shows in the
// rect without a frame having to run.
Rect WorldRectOf(const Object& object) {
    Ui().UpdateLayout();
    return object.Transform().WorldRect();
}

// The scale is the smaller of width / 405 and height / 720, so neither side falls below that
// reference. For 810 by 1800 these are 2 and 2.5, and dividing by 2 gives 405 by 900. For 1080 by
// 1440 they are 2.67 and 2, which gives 540 by 720.
TEST(UiCanvas, GrowsAlongTheSideThatExceedsNineBySixteen) {
    Stage stage({.size = {810, 1800}});
    EXPECT_EQ(WorldRectOf(stage.Canvas()), (Rect{0, 0, 405, 900}));
    stage.device.window.Resize({1080, 1440});
    EXPECT_EQ(WorldRectOf(stage.Canvas()), (Rect{0, 0, 540, 720}));
}

TEST(UiCanvas, PaintsWithYUpwardAndOnlyWhenSomethingChanged) {
    // At this size a canvas unit is one pixel, so the coordinates below need no conversion.
    Stage stage({.size = {405, 720}});
    stage.device.window.SetLive(true);
    Object& corner = stage.Canvas().AddChild("Corner");
    corner.Transform().Place(anchor::BOTTOM_LEFT, {100, 100});
    Box& box = corner.Add<Box>(BoxStyle{.color = WHITE});
    stage.RunFrames(5);
    // The box fills the bottom left 100 by 100. Pixel rows count downward, so 670 lies 50 above
    // the bottom edge and inside it, while row 50 is near the top and stays black.
    EXPECT_EQ(stage.device.window.PixelAt({50, 670}), WHITE);
    EXPECT_EQ(stage.device.window.PixelAt({50, 50}), BLACK);
    box.color = {1, 0, 0};
    stage.RunFrames(5);
    // Ten frames ran but two were painted: one for the first appearance, one for the new colour.
    EXPECT_EQ(stage.device.window.PaintedFrames(), 2);
}

// The column leaves 10 at its edges and 20 between children. The head is centred, (405 - 85) / 2 =
// 160, and its bottom is at 720 - 10 - 100 = 610. The row gets what is left below it, from 10 up
// to 590.
TEST(LayoutGroup, SharesSpareRoomAndClosesUpAroundHiddenChildren) {
    Stage stage({.size = {405, 720}});
    Object& column = stage.Canvas().AddChild("Column");
    column.Add<LayoutGroup>(Axis::Vertical, LayoutRules{.padding = Insets::All(10), .spacing = 20});
    Object& head = Wishing(column, {.width = 85, .height = 100});
    Object& row = Wishing(column, {.flex = 1});
    row.Add<LayoutGroup>(Axis::Horizontal, LayoutRules{.spacing = 5});
    Wishing(row, {.width = 75, .height = 40});
    Wishing(row, {.height = 40, .flex = 1});
    // Of the row's 385 units, 10 go to two gaps and 75 to the fixed item. The remaining 300 are
    // shared 1 to 2, so this item is 200 wide and starts at 10 + 75 + 5 + 100 + 5 = 195. Stretch
    // makes it as tall as the row, where its siblings ask for 40.
    Object& wide = Wishing(row, {.flex = 2, .align = Align::Stretch});

    EXPECT_EQ(WorldRectOf(head), (Rect{160, 610, 85, 100}));
    EXPECT_EQ(WorldRectOf(wide), (Rect{195, 10, 200, 580}));
    // A hidden child gives up its gap as well as its height: the row grows by 100 + 20, from 580
    // to 700.
    head.SetActive(false);
    EXPECT_EQ(WorldRectOf(wide), (Rect{195, 10, 200, 700}));
}

TEST(Label, WrapsInALayoutAndShrinksToFitABox) {
    Stage stage;
    Object& column = stage.Canvas().AddChild("Column");
    column.Transform().Place(anchor::TOP, {120, 0});
    auto& group = column.Add<LayoutGroup>(Axis::Vertical, LayoutRules{.fit = LayoutRules::Fit::Content});
    // A line takes 20 * 1.5 = 30 units, so the height of 60 expected below means that the text
    // wrapped into two lines at a width of 120.
    LabelStyle style{.font = {{"Inter"}}, .size = 20, .lineHeight = 1.5f};
    auto& label = column.AddChild("Text").Add<Label>(style);
    label.SetText("Breathe slowly now");
    EXPECT_NEAR(WorldRectOf(column).height, 60, 0.01);
    EXPECT_FALSE(label.IsCutOff());

    // With the group off, the label keeps the size given by hand. A box 30 high holds one line of
    // size 20, so the second is cut off.
    group.SetEnabled(false);
    label.Transform().SetSizeDelta({120, 30});
    EXPECT_TRUE(label.IsCutOff());
    // The size may now drop from 20 as far as 10, where a line takes 15 units and two fit into the
    // 30.
    style.bestFit = BestFit{10, 20};
    label.SetStyle(style);
    EXPECT_FALSE(label.IsCutOff());
}

// The name is far too long for a box 120 wide, yet it does not count as cut off, because the
// ellipsis stands for the rest. A caret asked for beyond the shown part lands near the right edge,
// between 104 and 120, and Text() still returns the whole name.
TEST(Label, WithAnEllipsisShowsAsMuchAsFits) {
    Stage stage;
    auto& label = stage.Add<Label>();
    label.Transform().Place(anchor::CENTER, {120, 30});
    label.SetStyle({.font = {{"Inter"}}, .wraps = false, .ellipsis = true});
    const std::string name = "Zoë" + std::string(500, 'm');
    label.SetText(name);
    EXPECT_FALSE(label.IsCutOff());
    EXPECT_NEAR(label.CaretAt(name.size()).x, 112, 8);
    EXPECT_EQ(label.Text(), name);
}

// A tag is taken out of the text only if it is known, well formed and, for a closing one, has an
// open partner. The second </b>, the <i> and the colour of two digits therefore stay as plain
// text. Span ends are exclusive: "bc" is 1 to 3, and it keeps the bold of the tag around it.
TEST(Markup, ReadsKnownTagsAndLeavesTheRest) {
    const StyledText styled = ParseMarkup("<b>a<color=#FF0000>bc</color></b></b><i><color=#12>");
    EXPECT_EQ(styled.text, "abc</b><i><color=#12>");
    EXPECT_THAT(styled.spans, testing::ElementsAre(platform::TextSpan{0, 1, true},
                                                   platform::TextSpan{1, 3, true, false, Color{1, 0, 0}}));
}

// A button over the bottom left 100 by 100 of a panel, with a counter on its clicks. The fields
// are initialised in the order they are declared, so the stage has to come before the panel and
// the panel before the button.
class Touches : public testing::Test {
protected:
    Touches() {
        button.Transform().Place(anchor::BOTTOM_LEFT, {100, 100});
        button.onClick.Add(button, [this] { ++clicks; });
    }

    // Taps the middle of the button and resets the counter, so that each call reports its own tap
    // and a test can ask repeatedly.
    int ClicksOfATap() {
        stage.Tap(Vec2{50, 50});
        return std::exchange(clicks, 0);
    }

    Stage stage;
    Object& panel = stage.Canvas().AddChild("Panel");
    Button& button = panel.AddChild("Button").Add<Button>();
    int clicks = 0;
};

TEST_F(Touches, GroupsMasksAndBlockersDecideWhatATapReaches) {
    auto& group = panel.Add<AlphaGroup>();
    EXPECT_EQ(ClicksOfATap(), 1);
    group.interactable = false;
    EXPECT_EQ(ClicksOfATap(), 0);
    group.interactable = true;

    // Added after the panel, the cover lies on top of it and its blocker swallows the tap. An
    // AlphaGroup that does not catch touches lets the tap through to the button again.
    Object& cover = stage.Canvas().AddChild("Cover");
    cover.Add<InputBlocker>();
    EXPECT_EQ(ClicksOfATap(), 0);
    cover.Add<AlphaGroup>().catchesTouches = false;
    EXPECT_EQ(ClicksOfATap(), 1);

    // The panel shrinks to 40 by 40 while the button keeps its 100 by 100, so the tap at (50, 50)
    // still hits the button but lies outside the mask, which cuts off touches too.
    panel.Transform().Place(anchor::BOTTOM_LEFT, {40, 40});
    panel.Add<Mask>();
    EXPECT_EQ(ClicksOfATap(), 0);
}

TEST_F(Touches, ThePhonesQuestionTakesTheTapsThatLandWhileItShows) {
    constexpr const char* CAMERA = "android.permission.CAMERA";
    standins::PermissionService& permissions = stage.device.phone.permissions;
    permissions.Set(CAMERA, standins::PermissionState::WillAccept);
    permissions.Request(CAMERA);
    EXPECT_EQ(ClicksOfATap(), 0);
    stage.Run(1s);
    // An assertion, because a question still showing would make the last tap meaningless.
    ASSERT_FALSE(permissions.IsAsking());
    EXPECT_EQ(ClicksOfATap(), 1);
}

// The slider sits on the button's parent and accepts a drag with any sideways part. Once it takes
// one, the button loses the press and does not click on release.
TEST_F(Touches, ADragAroundAButtonTakesThePressFromIt) {
    struct Slider : PointerHandler {
        float travel = 0;
        bool TakesDrag(Vec2 direction) const override { return direction.x != 0; }
        void OnDrag(const PointerEvent& event) override { travel += event.delta.x; }
    };
    const auto& slider = panel.Add<Slider>();
    stage.Drag({20, 50}, {80, 50}, 1s);
    EXPECT_NEAR(slider.travel, 60, 0.01);
    // A vertical drag is refused by the slider, but the finger lifts at y = 300, outside the
    // button, so there is still no click.
    stage.Drag({50, 50}, {50, 300}, 1s);
    EXPECT_EQ(clicks, 0);
    // Also refused, and this time the finger lifts on the button, at y = 80: moving within a
    // button still ends in a click.
    stage.Drag({50, 20}, {50, 80}, 1s);
    EXPECT_EQ(clicks, 1);
}

/// A second button beside the first, which a tap on the first brings within reach.
class QuickTouches : public Touches {
protected:
    QuickTouches() {
        other.Transform().Place(anchor::BOTTOM_LEFT, {100, 100}, {200, 0});
        other.onClick.Add(other, [this] { ++otherClicks; });
    }

    /// Taps the first button, and the second in the next frame and once more a while later. A quick first tap
    /// lifts in the frame in which it began, as a mouse's click does, so that what it brings comes in that
    /// frame.
    std::pair<int, int> OtherClicksOfADoubleTapAndOfALaterTap(bool quickFirst) {
        quickFirst ? stage.QuickTap(Vec2{50, 50}) : stage.Tap(Vec2{50, 50});
        stage.HastyTap(OTHER);
        const int quick = std::exchange(otherClicks, 0);
        stage.Run(rig::Duration(Reach::SETTLING_SECONDS));
        stage.HastyTap(OTHER);
        return {quick, std::exchange(otherClicks, 0)};
    }

    static constexpr Vec2 OTHER{250, 50};
    Button& other = panel.AddChild("Other").Add<Button>();
    int otherClicks = 0;
};

// In every case the first tap itself brings the second button within reach. The tap right after it
// must do nothing, and the one after the settling time must count, hence the expected pair (0, 1).
TEST_F(QuickTouches, ATapActsOnlyOnWhatWasInReachOrHasBeenForAWhile) {
    Object& cover = stage.Canvas().AddChild("Cover");
    // Spans 190 to 310 across and -10 to 110 up, so it hides all of the second button and leaves
    // the first one free.
    cover.Transform().Place(anchor::BOTTOM_LEFT, {120, 120}, {190, -10});
    cover.SetActive(false);
    const struct {
        const char* comes;
        std::function<void()> before, bringIn;
    } cases[] = {
        {"shown", [&] { other.Owner().SetActive(false); }, [&] { other.Owner().SetActive(true); }},
        {"moved in",
         [&] {
             other.Transform().SetPosition({-300, 0});
         },
         [&] {
             other.Transform().SetPosition({200, 0});
         }},
        {"enabled", [&] { other.interactable = false; }, [&] { other.interactable = true; }},
        {"uncovered",
         [&] {
             cover.Add<InputBlocker>();
             cover.SetActive(true);
         },
         [&] { cover.SetActive(false); }},
    };
    for (const bool quickFirst : {false, true}) {
        for (const auto& [comes, before, bringIn] : cases) {
            SCOPED_TRACE(fmt::format("{}, {} first tap", comes, quickFirst ? "a quick" : "an unhurried"));
            before();
            // A full second out of reach sets these cases apart from a control that leaves for a
            // moment and may still take the next tap.
            stage.Run(1s);
            button.onClick.Add(button, bringIn);
            EXPECT_EQ(OtherClicksOfADoubleTapAndOfALaterTap(quickFirst), std::pair(0, 1));
            // Clear also drops the fixture's own counter, so that one is put back.
            button.onClick.Clear();
            button.onClick.Add(button, [this] { ++clicks; });
        }
        // What was there all along takes a double tap.
        EXPECT_EQ(OtherClicksOfADoubleTapAndOfALaterTap(quickFirst), std::pair(1, 1));
    }
}

// What counts is whether the control was there when the tap before began, not how long it has been
// there. The first tap brings the other button in, the second lands on the first button, and by
// the third the other button was already present at the tap before.
TEST_F(QuickTouches, WhatCameWithinReachBeforeTheTapBeforeTakesTheNextAndSoDoesTheSameControl) {
    other.Owner().SetActive(false);
    stage.Run(1s);
    button.onClick.Add(button, [this] { other.Owner().SetActive(true); });
    stage.Tap(Vec2{50, 50});
    stage.Step();
    stage.HastyTap(Vec2{50, 50});
    stage.HastyTap(OTHER);
    EXPECT_EQ(otherClicks, 1);

    // A control that leaves reach for a moment as it is tapped, as a stepper may, takes the next tap.
    other.onClick.Add(other, [this] { other.interactable = false; });
    stage.Run(1s);
    stage.HastyTap(OTHER);
    other.interactable = true;
    stage.HastyTap(OTHER);
    EXPECT_EQ(otherClicks, 3);
}

// The tap in the empty space must not become the tap before. If it did, the other button would
// have been present at that time and would take the last tap, as in the test above.
TEST_F(QuickTouches, ATapOnNothingIsNoTapBefore) {
    other.Owner().SetActive(false);
    stage.Run(1s);
    button.onClick.Add(button, [this] { other.Owner().SetActive(true); });
    stage.Tap(Vec2{50, 50});
    stage.HastyTap(Vec2{300, 500});
    stage.HastyTap(OTHER);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(QuickTouches, WhereTheTapBeforeLandedWhatItUncoveredHasOnlyJustComeWithinReach) {
    // A small button over the middle of the other, which goes as it is tapped.
    Button& small = stage.Canvas().AddChild("Small").Add<Button>();
    // Covers 240 to 260 across and 40 to 60 up, in the middle of the other button.
    small.Transform().Place(anchor::BOTTOM_LEFT, {20, 20}, OTHER - Vec2{10, 10});
    small.onClick.Add(small, [&] { small.Owner().SetActive(false); });
    stage.Run(1s);
    stage.QuickTap(OTHER);
    stage.Step();
    // (252, 52) is where the small button was until the last tap, so the button beneath is new at
    // this spot.
    stage.QuickTap(OTHER + Vec2{2, 2});
    EXPECT_EQ(otherClicks, 0);
    // Elsewhere it was in reach all along, and in place it is after a while.
    stage.QuickTap(OTHER + Vec2{40, 0});
    EXPECT_EQ(otherClicks, 1);
    small.Owner().SetActive(true);
    stage.Run(1s);
    stage.QuickTap(OTHER);
    stage.Run(rig::Duration(Reach::SETTLING_SECONDS));
    stage.QuickTap(OTHER);
    EXPECT_EQ(otherClicks, 2);
}

// Finger 1 goes down first on an empty spot and stays down. With multitouch off the tap is then a
// second finger and is ignored, although the pointer still reads as down. Switching multitouch on
// lets the same tap through.
TEST_F(Touches, WithoutMultitouchASecondFingerDoesNotExist) {
    Input().SetMultitouch(false);
    stage.Press({300, 300}, 1);
    EXPECT_EQ(ClicksOfATap(), 0);
    EXPECT_TRUE(Input().IsPointerDown());
    Input().SetMultitouch(true);
    EXPECT_EQ(ClicksOfATap(), 1);
}

// The start value of -1 shows that Open's pose is not called while Idle, the first state added, is
// active. One second into a state of two gives 0.5, and after three the pose stays at 1. The
// condition remains true throughout, so it must not restart the state it has already led to.
TEST(Animator, FollowsItsParametersAndHoldsTheLastPose) {
    Stage stage;
    auto& animator = stage.Add<Animator>();
    float pose = -1;
    animator.AddState({.name = "Idle"});
    animator.AddState({.name = "Open", .seconds = 2, .pose = [&](float progress) { pose = progress; }});
    animator.AddTransition(
        {.to = "Open", .when = [](const Animator& it) { return it.GetInteger("Page") == 1; }});
    stage.Run(1s);
    EXPECT_EQ(pose, -1);
    animator.SetInteger("Page", 1);
    stage.Run(1s);
    EXPECT_NEAR(pose, 0.5, 0.001);
    stage.Run(2s);
    EXPECT_EQ(pose, 1);
}

}  // namespace
}  // namespace engine
