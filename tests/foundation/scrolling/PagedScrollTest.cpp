/*
 * Checks two pagers, one that turns pages sideways and one that turns them up and down, with
 * swipes, buttons, resizing and hiding. A shared fixture builds an inactive view, the derived
 * fixtures wire the pager's fields, and Show then adds the pages and activates the view. That
 * order matters, because a pager may have to be on its page before any frame has run. Tests then
 * read which page fills the view, along with the bullets and the page buttons.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/scrolling/PageIndicator.h"
#include "foundation/scrolling/VerticalScrollSnap.h"
#include "foundation/widgets/ExpandableDisplay.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace support;

/// A view that fills a screen of 405 by 720, with page buttons in the bottom corners.
template <class Pager>
struct PagerTest : testing::Test {
    Stage stage{{.size = {405, 720}}};
    Object& view = stage.Canvas().AddChild("View", [](Object& object) { object.SetActive(false); });
    Object& content = view.AddChild("Content");
    Object& bullets = stage.Canvas().AddChild("Bullets");
    Object& next = AddButton(anchor::BOTTOM_RIGHT);
    Object& previous = AddButton(anchor::BOTTOM_LEFT);
    ScrollView& scroll = view.Add<ScrollView>();
    Pager& pager = view.Add<Pager>();

    Object& AddButton(Vec2 corner) {
        return stage.Canvas().AddChild("Button", [corner](Object& button) {
            button.Transform().Place(corner, {50, 50});
            button.Add<Button>();
        });
    }

    void Show(int pages) {
        scroll.content = content.Transform();
        for (int i = 0; i < pages; ++i) content.AddChild("Page").Add<Image>();
        view.SetActive(true);
    }

    /// The page that exactly fills the view, or -1.
    int PageInView() const {
        const Rect window = view.Transform().WorldRect();
        for (Object* page : content.Children()) {
            const Rect rect = page->Transform().WorldRect();
            // The match is exact, so a page that is even slightly out of place does not count, and
            // the result is -1 if no page fits.
            if (rect.x == window.x && rect.y == window.y && rect.Size() == window.Size()) {
                return page->SiblingIndex();
            }
        }
        return -1;
    }

    int PageAtRest() {
        stage.Run(2s);
        return PageInView();
    }

    /// The finger makes its whole way in the first frame.
    void Swipe(Vec2 travel, int frames) {
        const Vec2 from{200, 360};
        stage.Press(from);
        stage.Move(from + travel);
        // The move counts as the first frame, so a swipe of 30 frames holds still for 29 more
        // before the finger lifts.
        stage.RunFrames(frames - 1);
        stage.Release(from + travel);
    }
};

struct PageIndicatorTest : PagerTest<PageIndicator> {
    PageIndicatorTest() {
        scroll.horizontal = true;
        scroll.vertical = false;
        pager.pagination = bullets;
        pager.nextButton = next;
        pager.previousButton = previous;
    }

    std::string Bullets() const {
        std::string shown;
        // The current page's bullet is the one at full scale. The test adds no bullets for this
        // pager, which makes them itself, one per page.
        for (Object* bullet : bullets.Children()) shown += bullet->Transform().Scale().x == 1 ? 'O' : '.';
        return shown;
    }
};

TEST_F(PageIndicatorTest, IsOnItsStartingPageBeforeAnyFrame) {
    // This setting counts from 1 while page indexes count from 0, so 3 means page 2.
    pager.startingScreen = 3;
    Show(3);
    EXPECT_EQ(PageInView(), 2);
    EXPECT_EQ(Bullets(), "..O");
    EXPECT_FALSE(next.IsActive());
    EXPECT_EQ(PageAtRest(), 2);
}

TEST_F(PageIndicatorTest, AFastSwipeTurnsThePageAndASlowOneSettlesOnTheNearest) {
    struct Case {
        int from;
        float travel;
        int frames;
        int to;
    };
    Show(3);
    // A travel of 150 is short of half the width (405 / 2 = 202.5), so it turns the page in 30
    // frames but not in 31. A travel of 100 is too short even when fast, 210 passes the middle and
    // needs no speed, and the last two cases pull beyond the ends.
    for (const Case& swipe :
         {Case{1, -150, 30, 2}, Case{1, -150, 31, 1}, Case{1, 150, 5, 0}, Case{1, -100, 5, 1},
          Case{0, -210, 40, 1}, Case{0, 300, 5, 0}, Case{2, -300, 5, 2}}) {
        SCOPED_TRACE(fmt::format("{} in {} frames from page {}", swipe.travel, swipe.frames, swipe.from));
        pager.JumpToScreen(swipe.from);
        Swipe({swipe.travel, 0}, swipe.frames);
        EXPECT_EQ(PageAtRest(), swipe.to);
        EXPECT_EQ(pager.CurrentScreen(), swipe.to);
        EXPECT_EQ(Bullets().find('O'), swipe.to);
    }
}

TEST_F(PageIndicatorTest, WhatTheEaseBringsInOnceTheFingerLiftsIsNewToAHastyTap) {
    Show(3);
    int clicks = 0;
    // Just beyond the screen's right edge when the finger lifts.
    content.Child(1).AddChild("Button", [&](Object& button) {
        // When the finger lifts, page 1 starts at 405 - 210 = 195, which puts the button's left
        // edge at 195 + 230 = 425, off the screen. Once the page has settled, the button spans 230
        // to 300, and 265 is its middle.
        button.Transform().Place(anchor::LEFT, {70, 100}, {230, 0});
        button.Add<Button>().onClick.Add(view, [&] { ++clicks; });
    });
    stage.Run(1s);
    const Vec2 from{300, 360};
    stage.Press(from);
    // Forty moves of 5.25 each spread the travel out, so the page turns because 210 is more than
    // half of 405 and not because of speed.
    for (int i = 1; i <= 40; ++i) stage.Move(from - Vec2{210.0f * i / 40, 0});
    stage.Release(from - Vec2{210, 0});
    stage.HastyTap({400, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(PageAtRest(), 1);
    stage.HastyTap({265, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PageIndicatorTest, TheButtonsTurnPagesAndHideAtTheEnds) {
    Show(2);
    EXPECT_FALSE(previous.IsActive());
    stage.Tap(next);
    EXPECT_EQ(Bullets(), ".O");
    EXPECT_FALSE(next.IsActive());
    EXPECT_EQ(PageAtRest(), 1);
    stage.Tap(previous);
    EXPECT_EQ(PageAtRest(), 0);
}

TEST_F(PageIndicatorTest, KeepsItsPageThroughResizingAndHiding) {
    Show(4);
    stage.Tap(next);
    // This narrows the view from 405 to 300; page 1 must be kept and fitted to the new width.
    view.Transform().Stretch({.right = 105});
    EXPECT_EQ(PageAtRest(), 1);
    view.Transform().Stretch();
    stage.Step();
    EXPECT_EQ(PageInView(), 1);

    stage.Press({350, 360});
    stage.Move({50, 360});
    view.SetActive(false);
    stage.Release({50, 360});
    view.SetActive(true);
    // Hiding the view cut off a drag of 300 out of 405, which had made page 2 the nearest. That
    // page must fill the view as soon as it is shown again, with no frame in between.
    EXPECT_EQ(PageInView(), 2);

    view.SetActive(false);
    // A jump made while the view is hidden must hold once the view is active again.
    pager.JumpToScreen(0);
    view.SetActive(true);
    EXPECT_EQ(Bullets(), "O...");
    EXPECT_EQ(PageAtRest(), 0);
}

TEST_F(PageIndicatorTest, ASinglePageStaysPut) {
    Show(1);
    Swipe({-150, 0}, 5);
    pager.NextScreen();
    EXPECT_EQ(PageAtRest(), 0);
    EXPECT_FALSE(next.IsActive() || previous.IsActive());
}

TEST_F(PageIndicatorTest, AnExpandedDisplayLocksTheButtons) {
    auto& display = stage.Add<ExpandableDisplay>([](ExpandableDisplay& card) {
        card.canvasGroup = card.Owner().AddChild("Card").Add<AlphaGroup>();
        card.bg = card.canvasGroup->Owner().Add<Image>();
        card.header = card.Owner().AddChild("Header").Add<Label>();
        card.detailedDescription = card.Owner().AddChild("Description").Add<AlphaGroup>();
        card.buttonText = card.Owner().AddChild("Close").AddChild("Text").Add<Label>();
    });
    pager.expandableDisplay1 = pager.expandableDisplay2 = pager.expandableDisplay3 = display;
    Show(2);
    // The first toggle expands the display, and the tap on the button does nothing; the second
    // folds it, and the same tap turns to page 1.
    for (const bool locked : {true, false}) {
        stage.Run(1s);
        display.ToggleExpand();
        stage.Run(1s);
        stage.Tap(next);
        EXPECT_EQ(PageAtRest(), locked ? 0 : 1);
        EXPECT_EQ(bullets.IsActive(), !locked);
    }
}

struct VerticalScrollSnapTest : PagerTest<VerticalScrollSnap> {
    VerticalScrollSnapTest() {
        pager.Pagination = bullets;
        pager.NextButton = next;
        pager.PrevButton = previous;
        for (int i = 0; i < 4; ++i) bullets.AddChild("Bullet").Add<Toggle>();
        bullets.Transform().Place(anchor::TOP, {10, 10});
    }
};

TEST_F(VerticalScrollSnapTest, OpensOnTheTopPageAndFollowsSwipesAndButtons) {
    Show(4);
    // The top page has the highest index, so the view opens on 3 with no next page. The swipe and
    // the previous button then lead down to 2 and 1.
    EXPECT_EQ(PageAtRest(), 3);
    EXPECT_FALSE(next.IsActive());
    Swipe({0, 150}, 5);
    EXPECT_EQ(PageAtRest(), 2);
    stage.Tap(previous);
    EXPECT_EQ(PageAtRest(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bullets.Child(i).Get<Toggle>().IsOn(), i == 1);

    view.Transform().Stretch({.top = 220});
    EXPECT_EQ(PageAtRest(), 1);
}

TEST_F(VerticalScrollSnapTest, PageButtonsRunOppositeToThePages) {
    pager.spriteEnabled = LoadSprite("icons/check");
    Show(4);
    stage.Run(2s);
    // Button i stands for page 3 - i, and the result tells whether that page is the current one.
    // Button 0 means page 3, which is in view; button 3 means page 0, so it gives false at first
    // but starts the move there.
    EXPECT_TRUE(pager.ToggleButton(0));
    EXPECT_FALSE(pager.ToggleButton(3));
    EXPECT_EQ(PageAtRest(), 0);
    EXPECT_TRUE(pager.ToggleButton(3));
    // The sprite goes to the child with the button's number, 3, although page 0 is the one in
    // view.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(content.Child(i).Get<Image>().sprite != nullptr, i == 3);
}

}  // namespace
}  // namespace foundation
