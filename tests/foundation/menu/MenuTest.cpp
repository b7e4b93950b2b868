/*
 * Checks the menu's tab bar, the tutorial panel and the scrolling background by running frames on
 * a stage. A tap on a tab calls SwitchPanel, which exchanges the visible panel over several frames
 * and blocks the bar's AlphaGroup meanwhile. Most tab tests interrupt that exchange and then
 * require one consistent final state. The other tests compare positions with values worked out by
 * hand.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "foundation/menu/ActivityTutorial.h"
#include "foundation/menu/MainBackground.h"
#include "foundation/menu/MainMenuBottomButtons.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;

constexpr Color SELECTED = Color::Hex(0x00FF00);

// Sets the active state during setup, so a hidden panel starts out hidden.
UIObject& AddPanel(support::Stage& stage, bool shown) {
    return stage.Add<UIObject>([&](UIObject& panel) { panel.Owner().SetActive(shown); });
}

class TabBar : public testing::Test {
protected:
    // Lets the bar finish its opening before a test begins. The bar itself is already there, as
    // members are initialised before this body runs.
    TabBar() { stage.Run(1s); }

    MainMenuBottomButtons& AddBar() {
        return stage.Add<MainMenuBottomButtons>([&](MainMenuBottomButtons& made) {
            made.Owner().Add<AlphaGroup>();
            // Attached during setup, so that the clearing at the start is counted too.
            made.onClearEffectRecords.Add(made, [this] { ++clearings; });
            for (int i = 0; i < 3; ++i) {
                made.bottomButtonPanels.emplace_back(AddPanel(stage, i == 0));
                made.Owner().AddChild("Tab", [&](Object& tab) { BuildTab(tab, made, i); });
            }
        });
    }

    // Lays the tabs side by side, 100 units each, so a tap at a centre hits one tab. Tabs are
    // built in index order, which keeps helpers and bottomButtonPanels in step.
    static void BuildTab(Object& tab, MainMenuBottomButtons& owner, int index) {
        tab.Transform().Place(anchor::BOTTOM_LEFT, {100, 100}, {100 * index, 0});
        tab.Add<AlphaGroup>();
        tab.Add<Button>().onClick.Add(owner, &MainMenuBottomButtons::SwitchPanel, index);
        auto& helper = tab.Add<MainMenuBottomButtonHelper>();
        helper.iconImage = tab.AddChild("Icon").Add<Label>();
        helper.iconText = tab.AddChild("Text").Add<Label>();
        helper.enabledColor = SELECTED;
        owner.helpers.emplace_back(helper);
    }

    void Tap(int index) { stage.Tap(bar.helpers[index]->Owner()); }
    bool TakesTaps() const { return bar.Owner().Get<AlphaGroup>().interactable; }

    // Requires all parts to agree on one tab: its panel alone is active, its button alone is
    // unusable, and icon and text share the selected colour. The bar must take taps again.
    void ExpectSettledOn(int index) {
        EXPECT_EQ(bar.GetCurrentPanel(), index);
        EXPECT_TRUE(TakesTaps());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const MainMenuBottomButtonHelper& tab = *bar.helpers[i];
            EXPECT_EQ(bar.bottomButtonPanels[i]->Owner().IsActive(), i == index);
            EXPECT_EQ(tab.Owner().Get<Button>().IsUsable(), i != index);
            EXPECT_EQ(tab.iconImage->color, i == index ? SELECTED : WHITE);
            EXPECT_EQ(tab.iconText->color, tab.iconImage->color);
        }
    }

    // AddBar uses stage and clearings, so both must be declared before bar.
    support::Stage stage;
    int clearings = 0;
    MainMenuBottomButtons& bar = AddBar();
};

TEST_F(TabBar, StartsOnTheFirstTabWhichASwitchThenLeavesAlone) {
    EXPECT_EQ(&*MainMenuBottomButtons::instance, &bar);
    EXPECT_EQ(clearings, 1);
    // Choosing the current tab must not start a switch that hides its panel.
    bar.SwitchPanel(0);
    ExpectSettledOn(0);
}

TEST_F(TabBar, TakesNoTapsUntilTheNewPanelIsShown) {
    Tap(2);
    stage.Run(0.1s);
    // This lands during the switch to tab 2 and must be lost, not kept for later.
    stage.QuickTap(rig::CenterOf(bar.helpers[1]->Owner()));
    EXPECT_FALSE(TakesTaps());
    stage.Run(0.5s);
    ExpectSettledOn(2);
}

TEST_F(TabBar, SwitchesInQuickSuccessionLeaveOnlyTheLastPanel) {
    // Calls SwitchPanel directly, which the blocked bar does not prevent. The gaps run from no
    // frame at all to 19, so calls meet the switch at different points; the last index, 0, must
    // win.
    for (int frames : {0, 1, 5, 17, 18, 19}) {
        SCOPED_TRACE(frames);
        for (int index : {1, 2, 1, 0}) {
            bar.SwitchPanel(index);
            stage.RunFrames(frames);
        }
        stage.Run(1s);
        ExpectSettledOn(0);
    }
}

TEST_F(TabBar, TakesTapsAgainWhenAShowIsCutShort) {
    bar.SwitchPanel(1);
    // Ends the show before it can finish by itself. The bar must not wait for that end, or it
    // would stay blocked.
    bar.bottomButtonPanels[1]->DisableObject();
    stage.Run(1s);
    Tap(2);
    stage.Run(1s);
    ExpectSettledOn(2);
}

TEST_F(TabBar, InitializeSelectsTheFirstTabWithoutTouchingThePanels) {
    Tap(2);
    stage.Run(0.1s);  // The switch is still playing.
    bar.Initialize();
    stage.Run(1s);
    EXPECT_EQ(bar.helpers[0]->iconText->color, SELECTED);
    // Only the tab's look went back to the first one, so panel 2 stays visible. Tab 2 must be
    // usable again for the tap below to work.
    EXPECT_TRUE(bar.bottomButtonPanels[2]->Owner().IsActive());

    Tap(2);
    stage.Run(1s);
    ExpectSettledOn(2);
}

TEST(ActivityTutorial, ScrollsTheExerciseButtonsOnlyWhenAsked) {
    support::Stage stage;
    RectTransform& buttons = stage.Canvas().AddChild("Buttons").Transform();
    buttons.SetPosition({7, 100});
    auto& tutorial = stage.Add<ActivityTutorial>();
    tutorial.panel = AddPanel(stage, false);
    tutorial.closeBtn = tutorial.panel->Owner().AddChild("Close");
    tutorial.exerciseButtons = buttons;
    tutorial.ySnapToOnTutorialShow = 300;

    tutorial.ShowTutorial(true);
    stage.Run(1s);
    EXPECT_TRUE(tutorial.closeBtn->IsActive());
    // Without the second argument the buttons keep both coordinates.
    EXPECT_EQ(buttons.Position(), Vec2(7, 100));
    tutorial.HideTutorial();
    stage.Run(1s);
    EXPECT_FALSE(tutorial.panel->Owner().IsActive());

    tutorial.ShowTutorial(false, true);
    EXPECT_TRUE(tutorial.panel->Owner().IsActive());
    EXPECT_FALSE(tutorial.closeBtn->IsActive());
    stage.RunFrames(9);  // 0.4 of the way, eased to 0.352.
    // 3t² - 2t³ at 0.4 is 0.48 - 0.128 = 0.352, and 100 + 0.352 * 200 = 170.4.
    EXPECT_NEAR(buttons.Position().y, 170.4f, 0.1f);
    stage.Run(0.4s);
    // The scroll also brings x from 7 to 0.
    EXPECT_EQ(buttons.Position(), Vec2(0, 300));
}

TEST(MainBackground, ChainsOfAnyLengthWrapWithNoGapOrOverlap) {
    for (int count : {2, 3, 5}) {
        SCOPED_TRACE(count);
        support::Stage stage;
        auto& background = stage.Add<MainBackground>();
        background.OFFSCREEN_X = -20;
        ScrollingObject chain{.graphicWidth = 100, .scrollSpeed = 100};
        for (int i = 0; i < count; ++i) {
            Object& copy = background.Owner().AddChild("Copy");
            copy.Transform().SetWorldPosition({30 + 100 * i, 40});
            chain.seamlessGraphics.emplace_back(copy);
        }
        // The second chain has no graphics and must do no harm.
        background.scrollingObjects = {chain, {}};

        stage.Run(7.4s);
        // The leading copy starts at 30 and wraps at -20, first after 50 units and then after
        // every 100. In 7.4 s the chain moves 740 units, past the seventh wrap at 650 and short of
        // the next at 750. With three copies, index 7 % 3 = 1 leads.
        EXPECT_EQ(background.scrollingObjects[0].leadingIndex, 7 % count);
        for (int i = 0; i < count; ++i) {
            const Vec2 place = chain.seamlessGraphics[(7 + i) % count]->Transform().WorldPosition();
            // 30 - 740 + 700 = -10 for the leader, and the others follow at the graphic's width.
            // The tolerance leaves room for movement in whole frames.
            EXPECT_NEAR(place.x, -10 + 100 * i, 2.5f);
            EXPECT_FLOAT_EQ(place.y, 40);
        }
    }
}

}  // namespace
}  // namespace foundation
