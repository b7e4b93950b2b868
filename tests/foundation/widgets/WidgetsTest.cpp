/*
 * Puts widgets on a simulated stage, drives them with presses, typed text and simulated time, and
 * checks the sizes, colours, alphas and texts they end up with. Part builds the child objects that
 * a widget's fields point to, and Reopen triggers what a widget does when it is switched off and
 * on. Values read in the middle of an animation are compared with a tolerance, since they depend
 * on where the frames fall.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "foundation/widgets/BlinkingObject.h"
#include "foundation/widgets/ButtonTextEffect.h"
#include "foundation/widgets/ExpandableDisplay.h"
#include "foundation/widgets/InputFieldResetter.h"
#include "foundation/widgets/KeyboardHandler.h"
#include "foundation/widgets/LengthenUILayout.h"
#include "foundation/widgets/LineGraph.h"
#include "foundation/widgets/LoadingImage.h"
#include "foundation/widgets/ParentToObjectWhenEnabled.h"
#include "foundation/widgets/PasswordReveal.h"
#include "foundation/widgets/RotatingObject.h"
#include "foundation/widgets/ShowOnHold.h"
#include "foundation/widgets/SimpleHorizontalLayoutExpansion.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;

// Gives the new component a child object of its own, so that nesting two calls, as AddCard does,
// puts a label under a button.
template <class T>
T& Part(Component& whole) {
    return whole.Owner().AddChild("Part").Add<T>();
}

void Reopen(Component& component) {
    component.Owner().SetActive(false);
    component.Owner().SetActive(true);
}

class Widgets : public testing::Test {
protected:
    ExpandableDisplay& AddCard(Color compressedHeaderColor) {
        auto& display = stage.Add<ExpandableDisplay>([&](ExpandableDisplay& card) {
            card.Transform().Place(anchor::CENTER, {300, 500});
            card.compressedSize = {200, 100};
            card.compressedPos = {0, 40};
            // The height is not taken literally: the expanded card ends at 300 by 500, as tall as
            // the frame placed above.
            card.expandedSize = {300, 1};
            card.canvasGroup = Part<AlphaGroup>(card);
            card.canvasGroup->Transform().Place(anchor::CENTER, card.compressedSize, card.compressedPos);
            card.bg = Part<Image>(card);
            card.header = Part<Label>(card);
            card.compressedHeaderColor = compressedHeaderColor;
            card.expandedHeaderColor = BLACK;
            card.detailedDescription = Part<AlphaGroup>(card);
            card.cgToDisableOnExpand = {Part<AlphaGroup>(card)};
            card.buttonText = Part<Label>(Part<Button>(card));
            card.transitionDuration = 1;
        });
        stage.Run(0.2s);
        return display;
    }

    InputField& AddField() {
        return stage.Add<InputField>([](InputField& field) { field.textLabel = Part<Label>(field); });
    }

    void Hold(ShowOnHold& hint, rig::Duration duration) {
        stage.Press({10, 10});
        hint.OnStartHold();
        stage.Run(duration);
        stage.Release({10, 10});
    }

    support::Stage stage;
};

TEST_F(Widgets, ACardExpandsToItsFrameAndIsResetAtOnce) {
    auto& card = AddCard(WHITE);
    const RectTransform& rect = card.canvasGroup->Transform();
    const Object& summary = card.cgToDisableOnExpand[0]->Owner();
    EXPECT_FALSE(card.bg->IsEnabled());

    card.ToggleExpand();
    stage.Run(0.5s);
    EXPECT_TRUE(card.Expanded());
    // Half of the 1 s transition has passed, so the height is about midway from 100 to 500. The
    // card takes no touches until the transition is over.
    EXPECT_NEAR(rect.Size().y, 300, 25);
    EXPECT_FALSE(card.canvasGroup->catchesTouches);

    stage.Run(0.6s);
    EXPECT_EQ(rect.Size(), Vec2(300, 500));
    EXPECT_EQ(card.header->color, BLACK);
    EXPECT_EQ(card.buttonText->Text(), "X");
    EXPECT_TRUE(card.canvasGroup->catchesTouches && card.detailedDescription->catchesTouches);
    EXPECT_FALSE(summary.IsActive());

    // No frame runs between the reset and the checks, so the reset must undo size, position,
    // colour and visibility at once rather than animate back.
    card.ResetDisplay();
    EXPECT_EQ(rect.Size(), Vec2(200, 100));
    EXPECT_EQ(rect.Position(), Vec2(0, 40));
    EXPECT_EQ(card.header->color, WHITE);
    EXPECT_EQ(card.detailedDescription->Alpha(), 0);
    EXPECT_TRUE(summary.IsActive());
    EXPECT_FALSE(card.Expanded() || card.bg->IsEnabled() || card.buttonText->Owner().IsActive());
}

TEST_F(Widgets, ACompressedCardIgnoresCompressAndAFaintHeaderColourIsNotUsed) {
    auto& card = AddCard(BLACK.WithAlpha(0.1f));
    card.Compress(0);
    EXPECT_TRUE(card.buttonText->Owner().IsActive());
    card.Expand(0);
    EXPECT_EQ(card.header->color, WHITE);
}

TEST_F(Widgets, AHintShowsOnceAfterALongEnoughHold) {
    auto& hint = stage.Add<ShowOnHold>();
    auto& group = hint.Owner().Add<AlphaGroup>();
    group.SetAlpha(0);
    Hold(hint, 1.4s);
    stage.Run(1s);
    EXPECT_EQ(group.Alpha(), 0);

    Hold(hint, 2.1s);
    EXPECT_EQ(group.Alpha(), 1);
    // Holding again while the hint is up does not start it afresh: 2 + 2.35 s after the first hold
    // ended it is about half faded, and a second later it is gone.
    Hold(hint, 2s);
    stage.Run(2.35s);
    EXPECT_NEAR(group.Alpha(), 0.5, 0.1);
    stage.Run(1s);
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(Widgets, AHintThatWasCutShortCanShowAgain) {
    auto& hint = stage.Add<ShowOnHold>();
    auto& group = hint.Owner().Add<AlphaGroup>();
    Hold(hint, 2.1s);
    Reopen(hint);
    EXPECT_EQ(group.Alpha(), 0);
    Hold(hint, 2.1s);
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(Widgets, ARevealedPasswordIsMaskedAgainWhenItsPanelReopens) {
    InputField& field = AddField();
    field.SetContentType(ContentType::Password);
    // Three characters but five bytes in UTF-8. The mask expected below has three stars, so it
    // must count characters, not bytes.
    field.SetText("süß");
    auto& eye = stage.Add<PasswordReveal>();
    eye.passwordField = field;
    eye.passwordDisplayText = Part<Label>(eye);
    eye.eyeImage = Part<Image>(eye);
    eye.spriteReveal = LoadSprite("icons/check");
    eye.spriteHide = LoadSprite("icons/back");

    eye.TogglePasswordDisplay();
    EXPECT_EQ(field.textLabel->Text(), "süß");
    EXPECT_EQ(eye.passwordDisplayText->Text(), "süß");
    EXPECT_EQ(eye.eyeImage->sprite, eye.spriteHide);
    Reopen(eye);
    EXPECT_EQ(field.Type(), ContentType::Password);
    EXPECT_EQ(eye.passwordDisplayText->Text(), "***");
    EXPECT_EQ(eye.eyeImage->sprite, eye.spriteReveal);
}

TEST_F(Widgets, TheKeyboardMovesOnOnlyAfterAChange) {
    InputField& first = AddField();
    InputField& second = AddField();
    first.Owner().Add<KeyboardHandler>().nextTarget = second;
    // The last round matters: the first field still holds the letter typed in the second round,
    // but nothing has changed since it was activated, so the focus must not move on.
    for (const std::string typed : {"", "a", ""}) {
        first.Activate();
        if (!typed.empty()) stage.Type(typed);
        first.Deactivate();
        stage.Run(0.2s);
        EXPECT_EQ(second.IsFocused(), !typed.empty());
    }
}

TEST_F(Widgets, AFieldWithAResetterReopensEmpty) {
    InputField& field = AddField();
    field.Owner().Add<InputFieldResetter>();
    field.SetText("secret");
    Reopen(field);
    EXPECT_EQ(field.Text(), "");
}

TEST_F(Widgets, ABlinkRisesFromNothingAndThenSwings) {
    auto& group = stage.Add<AlphaGroup>();
    group.Owner().Add<BlinkingObject>();
    EXPECT_EQ(group.Alpha(), 0);
    // The checks fall at 0.75, 1.45 and 2.15 s. After the first rise from 0 the low point of the
    // swing is about 0.1, not 0.
    for (const auto& [wait, alpha] : {std::pair{0.75s, 1.0}, {0.7s, 0.1}, {0.7s, 1.0}}) {
        stage.Run(wait);
        EXPECT_NEAR(group.Alpha(), alpha, 0.07);
    }
}

TEST_F(Widgets, OneSpinnerTurnsByFramesAndTheOtherByTime) {
    auto& byFrames = stage.Add<LoadingImage>();
    byFrames.rotationSpeed = 100;
    auto& byTime = stage.Add<RotatingObject>();
    byTime.rotationEuler = {0, 60, 90};
    // Two frames of unequal length, 1 s in total. LoadingImage turns 2 degrees a frame at speed
    // 100 whatever the length, so 4 altogether. RotatingObject turns 90 degrees a second about z,
    // and its 60 degrees about y show as an x scale of cos 60 = 0.5.
    stage.Step(0.25f);
    stage.Step(0.75f);
    EXPECT_FLOAT_EQ(byFrames.Transform().Rotation(), 4);
    EXPECT_FLOAT_EQ(byTime.Transform().Rotation(), 90);
    EXPECT_NEAR(byTime.Transform().Scale().x, 0.5, 1e-5);
    EXPECT_EQ(byTime.Transform().Scale().y, 1);
}

TEST_F(Widgets, ALabelIsTintedWhileItsButtonIsPressed) {
    auto& label = Part<Label>(stage.Add<ButtonTextEffect>());
    stage.Press({10, 10});
    EXPECT_EQ(label.color, (Color{0.44313726f, 0.81960785f, 0.77254903f}));
    stage.Release({10, 10});
    EXPECT_EQ(label.color, WHITE);
}

TEST_F(Widgets, AListPanelLengthensDownward) {
    auto& list = stage.Add<LengthenUILayout>([](auto& it) {
        it.Transform().SetOffsets({5, -100}, {-5, -7});
    });
    list.addArbitaryObject(30);
    list.removeArbitaryObject(10);
    // The lower edge is -100 - 30 + 10 = -120. The top offset has gone from -7 to 0, while the
    // horizontal offsets are kept.
    EXPECT_EQ(list.Transform().OffsetMin(), Vec2(5, -120));
    EXPECT_EQ(list.Transform().OffsetMax(), Vec2(-5, 0));
    list.tabSpace = 40;
    list.addOneObject();
    list.addOneObject();
    EXPECT_EQ(list.Transform().OffsetMin().y, -80);
    Reopen(list);
    EXPECT_EQ(list.Transform().OffsetMin().y, -120);
}

TEST_F(Widgets, ARowIsWidenedToItsPagesAndReopensAtTheFirst) {
    Object& row = stage.Canvas().AddChild("Row");
    for (int i = 0; i < 3; ++i) row.AddChild("Page");
    auto& widener =
        stage.Add<SimpleHorizontalLayoutExpansion>([&](auto& it) { it.horizontalLayoutObject = row; });
    stage.Step();
    EXPECT_FLOAT_EQ(row.Transform().Size().x, 3 * 405);
    row.Transform().SetX(0);
    Reopen(widener);
    EXPECT_FLOAT_EQ(row.Transform().WorldRect().x, 0);
}

TEST_F(Widgets, AnObjectChangesItsParentWithoutMovingOnTheScreen) {
    Object& target = stage.Canvas().AddChild("Target");
    target.Transform().Place(anchor::TOP, {50, 80});
    target.Transform().SetScale(2);
    target.Transform().SetRotation(90);
    auto& mover = stage.Add<ParentToObjectWhenEnabled>([&](auto& it) {
        it.parent = target;
        it.Transform().Stretch(Insets::All(10));
    });
    EXPECT_EQ(mover.Owner().Parent(), &target);
    const Rect rect = mover.Transform().WorldRect();
    EXPECT_NEAR(rect.x, 10, 0.01);
    EXPECT_NEAR(rect.y, 10, 0.01);
    // The canvas is 405 wide, so a margin of 10 on both sides leaves 385. The target's scale of 2
    // and its quarter turn must be cancelled in the child's local transform for this to hold.
    EXPECT_NEAR(rect.width, 385, 0.01);
}

TEST_F(Widgets, AGraphFitsTheRectangleThatItGetsLater) {
    struct Case {
        std::vector<float> values;
        float floor, ceiling;
        std::vector<Vec2> expected;
    };
    // In the first case 0 lies a quarter of the way from -1 to 3, hence y = 25 of 100. A single
    // value becomes a level line across the width, equal floor and ceiling must not divide by
    // zero, and NaN gets no point.
    const Case cases[] = {
        {{-1, 0, 3}, -1, 3, {{0, 0}, {100, 25}, {200, 100}}},
        {{1}, 0, 2, {{0, 50}, {200, 50}}},
        {{}, 0, 1, {}},
        {{0, 0}, 0, 0, {{0, 0}, {200, 0}}},
        {{0, NAN, 1}, 0, 1, {{0, 0}, {200, 100}}},
    };
    auto& graph = stage.Add<LineGraph>();
    graph.lineRenderer = graph.Owner().Add<PolyLine>();
    for (const Case& each : cases) {
        // Values are plotted while the rectangle has no size, so the expected points appear only
        // if the graph lays them out again when it is resized.
        graph.Transform().Place(anchor::CENTER, {0, 0});
        graph.PlotPoints(each.values, each.floor, each.ceiling);
        graph.Transform().SetSizeDelta({200, 100});
        EXPECT_EQ(graph.lineRenderer->Points(), each.expected);
    }
}

TEST_F(Widgets, ALineIsPaintedWithYUpward) {
    auto& line = stage.Add<PolyLine>();
    line.SetPoints({{0, 0}, {10, 30}});
    platform::DisplayList frame;
    Painter painter(frame);
    painter.MoveTo({0, 0, 50, 100}, {});
    line.Paint(painter);
    // The y axis is flipped within the rectangle of height 100: 0 becomes 100 and 30 becomes 70.
    EXPECT_EQ(std::get<platform::LineShape>(frame.at(0).shape).points,
              (std::vector<Vec2>{{0, 100}, {10, 70}}));
}

}  // namespace
}  // namespace foundation
