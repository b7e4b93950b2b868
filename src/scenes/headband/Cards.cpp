/*
 * Defines how the cards of saved and scanned headbands are built and registers both builders with
 * the object pool. A saved card has a head that stays the same, over two alternative sets of
 * details: a compact one, and an expanded one with the signal lights. A scanned card is one button
 * with the device's name. Both store their parts in a `KelviruneCardUI`.
 */
#include "scenes/headband/Cards.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "headset/pairing/KelviruneCardUI.h"
#include "scenes/headband/SignalLights.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float HEAD_HEIGHT = KelviruneCardUI::Y_SIZEDELTA_COMPRESSED;
// What the expanded card has left below the head, less a small gap at the bottom.
constexpr float LIGHTS_HEIGHT = KelviruneCardUI::Y_SIZEDELTA_EXPANDED - HEAD_HEIGHT - theme::tightGap;
constexpr Vec2 DATE_TIME_SIZE{84, 32};
constexpr float DOT_SIZE = 14;
constexpr float PULSE_SECONDS = 1;
constexpr int SCANNED_CARD_COUNT = 8;

Button& ForgetButton(Object& details) {
    Button& button = IconButton(details, "Forget", "forget");
    // The offset centres a button of `touchTarget` height within the head and not within the whole
    // card. If the button were 44 high and the head 72, it would be (44 - 72) / 2 = -14, which
    // leaves 14 above and below.
    button.Transform().Place(anchor::TOP_RIGHT, button.Transform().Size(),
                             {-theme::tightGap, (theme::touchTarget - HEAD_HEIGHT) / 2});
    button.Owner().FindBelow<Image>()->color = theme::softText;
    return button;
}

/// It pulses while it is several dots.
Image& StatusDot(Object& row, const KelviruneCardUI& card) {
    Image& dot = Icon(row, "one-dot", theme::softText, DOT_SIZE);
    auto& group = dot.Owner().Add<AlphaGroup>();
    // The animator calls this long after the function has returned. The captures hold because
    // `dot`, `group` and `card` are references to objects that live on; a local value captured
    // this way would dangle.
    const auto pulse = [&](float t) {
        // Runs from 1 at t = 0 through 0 at t = 0.5 back to 1 at t = 1, so the loop has no jump.
        // The alpha then swings between 1 and 0.25.
        const float swing = std::abs(std::cos(t * std::numbers::pi_v<float>));
        group.SetAlpha(dot.sprite == card.multipleDotSprite ? Lerp(0.25f, 1, swing) : 1);
    };
    dot.Owner().Add<Animator>().AddState(
        {.name = "Pulse", .seconds = PULSE_SECONDS, .loops = true, .pose = pulse});
    return dot;
}

void BuildHead(Object& parent, KelviruneCardUI& card) {
    // The right padding keeps the words and the date clear of the forget button, which lies in the
    // details and not in this row.
    const Insets padding{theme::cardPadding, theme::touchTarget + theme::tightGap, 0, 0};
    Object& head = Row(parent, {.name = "Head", .padding = padding}, [&](Object& row) {
        Column(row, {.name = "Words", .wish = {.flex = 1}}, [&](Object& words) {
            card.deviceNameUI = {Value(words, "Name", theme::heading.OneLine())};
            Row(words, {.name = "State", .spacing = theme::tightGap}, [&](Object& state) {
                card.connectionStatusUI = {StatusDot(state, card)};
                card.connectionStatusText = Value(state, "Status", theme::caption.OneLine());
                Wish(card.connectionStatusText->Owner(), {.flex = 1});
            });
        });
        // The slot has a fixed size of its own, so the name keeps its width whatever becomes of
        // the saved date inside.
        Object& slot = Wish(row.AddChild("Slot"), {.width = DATE_TIME_SIZE.x, .height = DATE_TIME_SIZE.y});
        card.dateTimeSavedRT = Column(slot, {.name = "Saved", .justify = Align::Center}, [&](Object& saved) {
                                   card.dateSavedUI = Value(saved, "Date", theme::finePrint.RightAligned());
                                   card.timeSavedUI = Value(saved, "Time", theme::finePrint.RightAligned());
                               }).Transform();
    });
    head.Transform().DockTop(HEAD_HEIGHT);
}

void BuildExpandedDetails(Object& details, KelviruneCardUI& card) {
    details.Add<Box>(BoxStyle{theme::breathe.dusk, theme::cardRadius, theme::card, FadeDirection::DownRight,
                              theme::accent.WithAlpha(0.5f), theme::lineWidth});
    card.expandedForgetButton = ForgetButton(details);
    details.AddChild("Lights", [&](Object& lights) {
        lights.Transform().DockTop(LIGHTS_HEIGHT);
        lights.Transform().SetY(-HEAD_HEIGHT);
        card.kv1Signals = SignalLights(lights, false);
        card.kv2Signals = SignalLights(lights, true);
    });
}

void BuildSavedCard(Object& object) {
    object.Add<Mask>();
    auto& card = object.Add<KelviruneCardUI>();
    card.withDetails = true;
    card.oneDotSprite = LoadSprite("icons/one-dot");
    card.multipleDotSprite = LoadSprite("icons/three-dots");

    // A face of its own, so that the card of a connected headband is not dimmed as a disabled button.
    card.button = CardButton(object, "Connect", {});
    // Each set of details has its own forget button, while the head is built once, outside both,
    // and serves either state.
    card.kelviruneUnexpandedDetailsUI =
        object.AddChild("Unexpanded", [&](Object& details) { card.forgetButton = ForgetButton(details); });
    card.kelviruneExpandedDetailsUI =
        object.AddChild("Expanded", [&](Object& details) { BuildExpandedDetails(details, card); });
    BuildHead(object, card);
}

void BuildScannedCard(Object& object) {
    object.Add<LayoutGroup>(Axis::Vertical);
    auto& card = object.Add<KelviruneCardUI>();
    card.button = CardButton(object, "Connect", [&](Object& row) {
        Icon(row, "headband", theme::accent);
        card.deviceNameUI = {Value(row, "Name", theme::heading.OneLine())};
        // `front()` needs the name label, so the list has to be filled first.
        Wish(card.deviceNameUI.front()->Owner(), {.flex = 1});
        Icon(row, "forward", theme::softText);
    });
}

}  // namespace

void AddHeadbandCards(ObjectPoolHandler& pool) {
    using PoolType = ObjectPoolHandler::PoolType;
    // The pool gets the builders themselves and no finished cards: one entry for a single saved
    // card and one for eight scanned ones.
    pool.poolObjects.push_back({PoolType::SavedKelvirune, BuildSavedCard, 1});
    pool.poolObjects.push_back({PoolType::ScannedKelvirune, BuildScannedCard, SCANNED_CARD_COUNT});
}

}  // namespace scenes
