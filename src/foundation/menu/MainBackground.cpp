/*
 * Moves each chain of pictures left at every fixed step, then lets its leading copy jump behind
 * the trailing one. The list is never reordered: `leadingIndex` walks round it as a ring.
 */
#include "foundation/menu/MainBackground.h"

namespace foundation {
namespace {

float WorldX(const Object& copy) {
    return copy.Transform().WorldPosition().x;
}

void SetWorldX(Object& copy, float x) {
    copy.Transform().SetWorldPosition({x, copy.Transform().WorldPosition().y});
}

}  // namespace

void MainBackground::OnFixedStep() {
    for (ScrollingObject& chain : scrollingObjects) {
        for (const auto& copy : chain.seamlessGraphics) {
            SetWorldX(*copy, WorldX(*copy) - chain.scrollSpeed * FIXED_STEP);
        }
        if (!chain.seamlessGraphics.empty()) Wrap(chain);
    }
}

void MainBackground::Wrap(ScrollingObject& chain) const {
    Object& leading = *chain.seamlessGraphics.at(chain.leadingIndex);
    // Positions are those of the middles: with the edge at -10 and a width of 4, a copy is out of
    // sight at -12.
    if (WorldX(leading) > OFFSCREEN_X - chain.graphicWidth / 2) return;

    const int count = static_cast<int>(chain.seamlessGraphics.size());
    // With three copies and copy 0 leading, (0 + 3 - 1) % 3 gives copy 2.
    const Object& trailing = *chain.seamlessGraphics[(chain.leadingIndex + count - 1) % count];
    SetWorldX(leading, WorldX(trailing) + chain.graphicWidth);
    chain.leadingIndex = (chain.leadingIndex + 1) % count;
}

}  // namespace foundation
