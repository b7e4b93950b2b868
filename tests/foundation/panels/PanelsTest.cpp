/*
 * Checks how panels come in and go out, mainly through UIObject. SetActive starts a transition
 * that runs over the next frames, calls its listeners at the end and, for a hide, deactivates the
 * object. Activating the object directly plays the show as well. Most tests interrupt one request
 * with another, or with an inactive parent, and then look at the pose, the active state and the
 * counts of finished transitions. The last ones cover the smaller components that drive or
 * accompany panels.
 */
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "foundation/panels/AccountActivePanelController.h"
#include "foundation/panels/AnimatorPlayer.h"
#include "foundation/panels/ButtonController.h"
#include "foundation/panels/UIFadeTransition.h"
#include "foundation/panels/UIObject.h"
#include "foundation/panels/UIObjectPopulator.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;
using enum UIObject::Transition;
using Kinds = std::vector<UIObject::Transition>;

float AlphaOf(const Component& component) {
    return component.Owner().Get<AlphaGroup>().Alpha();
}

/// Adds its letter to `taps` at each click.
Button& AddButton(Object& parent, Vec2 offset, std::string& taps, char letter) {
    Object& object = parent.AddChild(std::string(1, letter));
    object.Transform().Place(anchor::CENTER, {80, 44}, offset);
    auto& button = object.Add<Button>();
    button.onClick.Add(button, [&taps, letter] { taps += letter; });
    return button;
}

class Panels : public testing::Test {
protected:
    /// Hidden, with a linear curve.
    UIObject& AddPanel(Kinds show = {FADE}, Kinds hide = {FADE}, Object* parent = nullptr) {
        Object& object = (parent ? *parent : stage.Canvas()).AddChild("Panel");
        // Deactivated before the UIObject is added, so that no show begins until the transitions,
        // the curve and the listeners are in place.
        object.SetActive(false);
        auto& panel = object.Add<UIObject>();
        panel.onEnableTransition = std::move(show);
        panel.onDisableTransition = std::move(hide);
        panel.transitionAnimCurve = Linear;
        // Counts only shows that reach their end; one cut short leaves the count alone. All panels
        // of a test share both counters.
        panel.functionToCallOnEnableTransitionFinish.Add(panel, [this] { ++shows; });
        panel.functionToCallOnDisableTransitionFinish.Add(panel, [this] { ++hides; });
        return panel;
    }

    // Half a second outlasts a transition, which takes 0.4 s, but not a show followed by a hide.
    void Settle(UIObject& panel, bool active) {
        panel.SetActive(active);
        stage.Run(0.5s);
    }

    support::Stage stage;
    int shows = 0;
    int hides = 0;
};

TEST_F(Panels, EachKindGoesBetweenItsHiddenPoseAndTheDesignedOne) {
    struct Case {
        UIObject::Transition kind;
        /// Position, scale and alpha.
        glm::vec4 hidden;
    };
    // Slides start one panel size away, without regard to the scale of 2: 10 - 100 = -90 from the
    // left, 20 + 40 = 60 from the top. SCALEFROMBIG starts at twice the designed scale.
    const Case cases[] = {
        {FADE, {10, 20, 2, 0}},
        {APPEARFROMLEFT, {-90, 20, 2, 1}},
        {APPEARFROMRIGHT, {110, 20, 2, 1}},
        {APPEARFROMTOP, {10, 60, 2, 1}},
        {APPEARFROMBOTTOM, {10, -20, 2, 1}},
        {SCALEFROMBIG, {10, 20, 4, 1}},
        {SCALEFROMSMALL, {10, 20, 0, 1}},
    };
    const glm::vec4 designed{10, 20, 2, 1};
    for (const auto& [kind, hidden] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        UIObject& panel = AddPanel({kind}, {kind});
        // Added here so that the alpha can be read for the slides and scalings too.
        panel.Owner().Add<AlphaGroup>();
        RectTransform& rect = panel.Transform();
        rect.Place(anchor::CENTER, {100, 40}, {10, 20});
        rect.SetScale(2);
        const auto pose = [&] { return glm::vec4(rect.Position(), rect.Scale().y, AlphaOf(panel)); };

        // A long frame just before the show must not count towards it.
        stage.Step(0.1f);
        panel.SetActive(true);
        EXPECT_EQ(pose(), hidden);
        stage.Step(0.1f);
        // 0.1 s of 0.4 s is a quarter of the way. From the left, x is -90 * 0.75 + 10 * 0.25 =
        // -65.
        EXPECT_EQ(pose(), hidden * 0.75f + designed * 0.25f);
        stage.Run(0.5s);
        EXPECT_EQ(pose(), designed);
        Settle(panel, false);
        EXPECT_EQ(pose(), hidden);
        EXPECT_FALSE(panel.Owner().IsActive());
    }
}

TEST_F(Panels, AStretchedPanelSlidesByItsWidthOfTheMoment) {
    Object& window = stage.Canvas().AddChild("Window");
    window.Transform().Place(anchor::CENTER, {300, 300});
    UIObject& panel = AddPanel({APPEARFROMRIGHT}, {APPEARFROMRIGHT}, &window);
    panel.SetActive(true);
    EXPECT_EQ(panel.Transform().Position().x, 300);
    stage.Run(0.5s);

    // The distance is measured anew at each transition: 300 for the show, 500 for the hide after
    // the window has grown.
    window.Transform().SetSizeDelta({500, 300});
    Settle(panel, false);
    EXPECT_EQ(panel.Transform().Position().x, 500);
}

TEST_F(Panels, OnlyAFadeFollowsACurveThatOvershoots) {
    UIObject& panel = AddPanel({FADE, SCALEFROMSMALL}, {FADE, SCALEFROMSMALL});
    // At its end the curve gives 1.25, which is where the hide begins. The alpha takes that value
    // as it is, while the scale stops at the designed 1.
    panel.transitionAnimCurve = [](float t) { return 1.25f * t; };
    Settle(panel, true);
    panel.SetActive(false);
    EXPECT_EQ(AlphaOf(panel), 1.25f);
    EXPECT_EQ(panel.Transform().Scale().x, 1);
}

TEST_F(Panels, AHideDuringItsOwnShowWaitsForItsEndButNotDuringAPlainActivation) {
    UIObject& panel = AddPanel();
    panel.SetActive(true);
    stage.Run(0.1s);
    panel.SetActive(false);
    stage.Run(0.2s);
    // 0.3 s into the show the alpha is about 0.75. Had the hide begun at once, it would be
    // falling.
    EXPECT_GT(AlphaOf(panel), 0.6f) << "The show goes on";
    stage.Run(0.15s);
    EXPECT_EQ(shows, 1);
    // At 0.45 s the show has ended and the waiting hide is under way.
    EXPECT_LT(AlphaOf(panel), 1);
    stage.Run(0.5s);
    EXPECT_FALSE(panel.Owner().IsActive());
    EXPECT_EQ(hides, 1);

    panel.Owner().SetActive(true);
    EXPECT_EQ(AlphaOf(panel), 0);
    // A direct activation plays the show too, but here the hide does not wait. Otherwise 0.5 s
    // would be too short for both.
    Settle(panel, false);
    EXPECT_FALSE(panel.Owner().IsActive());
}

TEST_F(Panels, AHideThatWaitsForTheShowYieldsToALaterShowAndTakesWhenTheShowIsCutShort) {
    Object& page = stage.Canvas().AddChild("Page");
    UIObject& panel = AddPanel({FADE}, {FADE}, &page);
    panel.SetActive(true);
    panel.SetActive(false);
    stage.Run(0.1s);
    // The later show cancels the waiting hide, so the panel is still there long after both would
    // have ended.
    panel.SetActive(true);
    stage.Run(1s);
    EXPECT_TRUE(panel.Owner().IsActive());

    Settle(panel, false);
    panel.SetActive(true);
    panel.SetActive(false);
    // The inactive page cuts the show short. The waiting hide must then take effect, or the panel
    // would come back with the page.
    page.SetActive(false);
    page.SetActive(true);
    stage.Run(1s);
    EXPECT_FALSE(panel.Owner().IsActive());

    panel.SetActive(true);
    panel.SetActive(false);
    // DisableObject also drops the waiting hide, which must not strike after the next activation.
    panel.DisableObject();
    panel.Owner().SetActive(true);
    stage.Run(1s);
    EXPECT_TRUE(panel.Owner().IsActive());
    // Only the hide that Settle played to its end has reported.
    EXPECT_EQ(hides, 1);
}

TEST_F(Panels, APanelOnItsWayOutTakesNoTapsAndAPageNoneUntilItHasComeIn) {
    std::string taps;
    // Lies to the left, where a panel coming from the right has not arrived yet.
    const Button& under = AddButton(stage.Canvas(), {-140, 0}, taps, 'u');
    for (const bool takesTapsWhileShowing : {true, false}) {
        SCOPED_TRACE(takesTapsWhileShowing ? "A pop-up" : "A page");
        UIObject& panel = AddPanel({APPEARFROMRIGHT}, {APPEARFROMRIGHT});
        panel.takesTapsWhileShowing = takesTapsWhileShowing;
        panel.Transform().Stretch();
        const Button& own = AddButton(panel.Owner(), {}, taps, 'o');
        taps.clear();

        panel.SetActive(true);
        stage.Tap(under.Owner());
        stage.Tap(own.Owner());
        // A pop-up lets both buttons work while it moves. A page blocks its own button and the one
        // beneath it.
        EXPECT_EQ(taps, takesTapsWhileShowing ? "uo" : "") << "While it comes in over the left";
        stage.Run(0.5s);
        stage.Tap(own.Owner());
        panel.SetActive(false);
        stage.Tap(own.Owner());
        stage.Run(0.5s);
        // Only the tap between show and hide adds an "o". On the way out, neither kind takes taps.
        EXPECT_EQ(taps, takesTapsWhileShowing ? "uoo" : "o") << "Once it is in, and then on its way out";

        panel.SetActive(true);
        stage.Run(0.1s);
        // The show goes on for now, but the decision to hide is enough to stop taps.
        panel.SetActive(false);
        stage.Tap(own.Owner());
        stage.Run(1s);
        EXPECT_EQ(taps, takesTapsWhileShowing ? "uoo" : "o") << "While a hide waits for the show";
        EXPECT_FALSE(panel.Owner().IsActive());
    }
}

TEST_F(Panels, AShowDuringAHideStartsOverAndSparesTheNextPlainActivation) {
    UIObject& panel = AddPanel();
    Settle(panel, true);
    panel.SetActive(false);
    stage.Run(0.1s);
    panel.SetActive(true);
    // The show begins at its hidden pose, not at the alpha which the hide had reached.
    EXPECT_EQ(AlphaOf(panel), 0);
    stage.Run(0.5s);
    EXPECT_EQ(hides, 0);

    Settle(panel, false);
    panel.Owner().SetActive(true);
    stage.Run(0.5s);
    // The first show, the one that replaced the hide, and the direct activation. The interrupted
    // hide must not make the last one skip its show.
    EXPECT_EQ(shows, 3);
}

TEST_F(Panels, AShowUndoesAHideOfAnotherKind) {
    UIObject& panel = AddPanel({APPEARFROMLEFT}, {FADE});
    Settle(panel, true);
    Settle(panel, false);
    panel.SetActive(true);
    // The fade left the alpha at 0. A slide does not animate it, so the show has to restore it
    // first.
    EXPECT_EQ(AlphaOf(panel), 1);
}

TEST_F(Panels, AListenerOfTheHideMayShowItAgain) {
    for (const bool listensBeforeCreation : {true, false}) {
        UIObject& panel = AddPanel();
        // Without this the listener is added before the panel has ever been active, with it
        // afterwards; both orders must work.
        if (!listensBeforeCreation) Settle(panel, true);
        panel.functionToCallOnDisableTransitionFinish.Add(panel, &UIObject::SetActive, true);
        Settle(panel, true);
        Settle(panel, false);
        // The hide ends after 0.4 s and its listener starts a show at once, so that show is
        // running when Settle returns.
        EXPECT_TRUE(panel.IsTransitioning());
        stage.Run(0.5s);
        EXPECT_TRUE(panel.Owner().IsActive());
        EXPECT_EQ(AlphaOf(panel), 1);
    }
}

TEST_F(Panels, AnInactiveParentLeavesNoTransitionHanging) {
    Object& page = stage.Canvas().AddChild("Page");
    UIObject& panel = AddPanel({FADE}, {FADE}, &page);
    panel.SetActive(true);
    page.SetActive(false);
    // An inactive object gets no frames, so a transition left open here would never end.
    EXPECT_FALSE(panel.IsTransitioning());
    // Beneath an inactive page no transition starts; the show plays when the page returns.
    panel.SetActive(true);
    EXPECT_FALSE(panel.IsTransitioning());

    page.SetActive(true);
    stage.Run(0.5s);
    EXPECT_EQ(AlphaOf(panel), 1);
}

TEST_F(Panels, AClickWithASecondFingerDownDoesNothing) {
    UIObject& panel = AddPanel();
    stage.Press({10, 10}, 0);
    stage.Press({50, 50}, 1);
    panel.SetActiveOnClick(true);
    EXPECT_FALSE(panel.Owner().IsActive());
    // The first finger is still down, which does not stop a click.
    stage.Release({50, 50}, 1);
    panel.SetActiveOnClick(true);
    EXPECT_TRUE(panel.Owner().IsActive());
}

TEST_F(Panels, ACustomTransitionPlaysItsStateOnce) {
    UIObject& panel = AddPanel({CUSTOM}, {CUSTOM});
    auto& animator = panel.Owner().Add<Animator>();
    std::vector<std::string> played;
    animator.AddState({.name = "Idle"});
    for (const char* name : {"EnableTransition", "DisableTransition"}) {
        // Each end of a state adds its name, so a state played twice would appear twice.
        animator.AddState({.name = name, .seconds = 0.2f, .onEnd = [&, name] { played.push_back(name); }});
    }
    Settle(panel, true);
    Settle(panel, false);
    EXPECT_EQ(played, (std::vector<std::string>{"EnableTransition", "DisableTransition"}));
}

TEST_F(Panels, ThePopulatorReachesHiddenObjectsAndSkipsTheShowOfVisibleOnes) {
    // The panel and the hidden child are built during the page's setup, so the populator finds
    // them when it starts.
    Object& page = stage.Canvas().AddChild("Page", [&](Object& asleep) {
        asleep.Add<UIObjectPopulator>();
        AddPanel({FADE}, {FADE}, &asleep).Owner().SetActive(true);
        asleep.AddChild("Hidden").SetActive(false);
    });
    for (const Object* object : page.Subtree()) EXPECT_TRUE(object->Find<UIObject>()) << object->Name();
    stage.Run(0.5s);
    EXPECT_EQ(shows, 0);
    // The populator has replaced the linear curve: 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_EQ(page.Child(0).Get<UIObject>().transitionAnimCurve(0.25f), 0.15625f);
}

TEST_F(Panels, AFadeOutBeginsWhereTheFadeInHadGot) {
    auto& fade = stage.Add<UIFadeTransition>([](UIFadeTransition& added) { added.easeOutCurve = Linear; });
    stage.Run(0.2s);
    EXPECT_NEAR(AlphaOf(fade), 0.4f, 0.05f);
    fade.SetInactive();
    stage.Run(0.1s);
    // The fade out continues from about 0.4 and loses 0.2 in 0.1 s. Starting from 1, it would
    // still be near 0.8.
    EXPECT_NEAR(AlphaOf(fade), 0.2f, 0.1f);
    stage.Run(0.15s);
    EXPECT_FALSE(fade.Owner().IsActive());

    fade.Owner().SetActive(true);
    stage.Run(0.6s);
    EXPECT_EQ(AlphaOf(fade), 1);
}

TEST_F(Panels, AButtonControllerUsesTransitionsWhereThereAreAny) {
    UIObject& next = AddPanel();
    UIObject& current = AddPanel();
    Settle(current, true);
    Object& plain = stage.Canvas().AddChild("Plain");
    auto& controller = stage.Add<ButtonController>([&](ButtonController& added) {
        added.Owner().Add<Button>();
        added.objToShow = {next.Owner()};
        added.objToHide = {current.Owner(), plain};
    });

    stage.Tap(controller.Owner());
    // Without a UIObject the object goes at once, while the panel stays active until its hide has
    // ended.
    EXPECT_FALSE(plain.IsActive());
    EXPECT_TRUE(current.Owner().IsActive());
    stage.Run(0.5s);
    EXPECT_FALSE(current.Owner().IsActive());
    EXPECT_EQ(AlphaOf(next), 1);
}

TEST_F(Panels, AnAnimatorPlayerSetsAParameterOnlyWhenTold) {
    auto& player = stage.Add<AnimatorPlayer>([](AnimatorPlayer& added) { added.Owner().Add<Animator>(); });
    const auto& animator = player.Owner().Get<Animator>();
    player.SetIntegerParameterName("Page");
    player.SetIntegerParameterValue(3);
    // Name and value are only remembered so far; ImplementSetInteger passes them to the animator.
    EXPECT_EQ(animator.GetInteger("Page"), 0);
    player.ImplementSetInteger();
    EXPECT_EQ(animator.GetInteger("Page"), 3);
}

TEST_F(Panels, TheAccountPanelsAreClosedOnEachVisit) {
    using Controller = AccountActivePanelController;
    Object& page = stage.Add<Controller>([](Controller& added) { added.Owner().AddChild("Form"); }).Owner();
    EXPECT_FALSE(page.Child(0).IsActive());
    // Opened by hand, so that closing it again can only come from the page's next activation.
    page.Child(0).SetActive(true);
    page.SetActive(false);
    page.SetActive(true);
    EXPECT_FALSE(page.Child(0).IsActive());
}

}  // namespace
}  // namespace foundation
