/*
 * Opens and closes the card by a single number, its openness, from which size, position, alphas
 * and colours all follow. `Expand` and `Compress` both pass through `BeginTransition`, which puts
 * the new transition in the one task slot in place of a running one. `Transition` then steps the
 * openness frame by frame and finally sets the exact end state.
 */
#include "foundation/widgets/ExpandableDisplay.h"

namespace foundation {
namespace {

constexpr float LAYOUT_SETTLES_SECONDS = 0.1f;
constexpr float LEAST_VISIBLE_ALPHA = 0.1f;

/// Unlike `Lerp` alone, it ends on `to` to the last bit.
template <class Value>
Value Blend(Value from, Value to, float t) {
    return t < 1 ? Lerp(from, to, t) : to;
}

}  // namespace

void ExpandableDisplay::ToggleExpand() {
    if (expanded) {
        Compress(transitionDuration);
    } else {
        Expand(transitionDuration);
    }
}

void ExpandableDisplay::Expand(float transitionDur) {
    BeginTransition(true, transitionDur);
}

void ExpandableDisplay::Compress(float transitionDur) {
    // Does nothing for a card that already has its compressed size, so a repeated call starts no
    // second transition.
    if (canvasGroup->Transform().SizeDelta() != compressedSize) BeginTransition(false, transitionDur);
}

void ExpandableDisplay::ResetDisplay() {
    expanded = false;
    Compress(0);
}

Task ExpandableDisplay::Prepare() {
    // The height is read only after the layout has had time to size this rectangle; until then
    // `expandedSize` holds its configured height.
    co_await Seconds(LAYOUT_SETTLES_SECONDS);
    expandedSize.y = Transform().Size().y;
    bg->SetEnabled(false);
    updateHeaderColor = compressedHeaderColor.a > LEAST_VISIBLE_ALPHA;
}

void ExpandableDisplay::BeginTransition(bool expanding, float seconds) {
    // Touches stay blocked until `Transition` has run to its end, which turns them on again.
    canvasGroup->catchesTouches = false;
    buttonText->SetText(expanding ? "X" : "");
    buttonText->Owner().Parent()->SetActive(expanding);
    Restart(transitionTask, Transition(expanding, seconds));
    expanded = expanding;
}

Task ExpandableDisplay::Transition(bool expanding, float seconds) {
    if (expanding) {
        bg->SetEnabled(true);
    } else {
        // The parts that fade in must be active from the first frame. When expanding, they stay
        // active while they fade out and are switched off at the end.
        SetCompressedPartsActive(true);
    }

    // With 0 seconds the loop is skipped, which also avoids the division by zero. With 0.5 seconds
    // and frames of 0.125, it draws at 0, 0.25, 0.5 and 0.75 and leaves when `t` reaches 1.
    for (float t = 0; seconds > 0 && t < 1;) {
        const float progress = Clamp01(easeOutCurve(t));
        // Closing runs the same curve mirrored: a progress of 0.25 shows an openness of 0.75.
        ShowOpenness(expanding ? progress : 1 - progress);
        t += FrameTime() / seconds;
        co_await NextFrame();
    }

    // The loop never draws at a `t` of 1, so the end state is set here.
    ShowOpenness(expanding ? 1 : 0);
    SetCompressedPartsActive(!expanding);
    bg->SetEnabled(expanding);
    canvasGroup->catchesTouches = true;
    detailedDescription->catchesTouches = expanding;
}

void ExpandableDisplay::ShowOpenness(float openness) {
    RectTransform& card = canvasGroup->Transform();
    card.SetSizeDelta(Blend(compressedSize, expandedSize, openness));
    card.SetPosition(Blend(compressedPos, expandedPos, openness));
    detailedDescription->SetAlpha(openness);
    for (const Ref<AlphaGroup>& group : cgToDisableOnExpand) group->SetAlpha(1 - openness);
    bg->color.a = openness;
    if (updateHeaderColor) header->color = Blend(compressedHeaderColor, expandedHeaderColor, openness);
}

void ExpandableDisplay::SetCompressedPartsActive(bool active) {
    for (const Ref<AlphaGroup>& group : cgToDisableOnExpand) group->Owner().SetActive(active);
}

}  // namespace foundation
