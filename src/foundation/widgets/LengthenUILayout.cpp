/*
 * Lengthens the panel by moving its bottom edge down while the top edge stays on the anchors. Rows
 * are measured from the anchors, other amounts from the bottom offset at creation. Both set the
 * offset outright, so the latest call decides it.
 */
#include "foundation/widgets/LengthenUILayout.h"

namespace foundation {

void LengthenUILayout::addOneObject() {
    ++length;
    // Three rows of 40 put the bottom edge at -120.
    SetBottomOffset(-length * tabSpace);
}

void LengthenUILayout::addArbitaryObject(int expandSpace) {
    LogDebug("ADD ARBITARY OBJECT {}", expandSpace);
    ExpandBy(expandSpace);
}

void LengthenUILayout::removeArbitaryObject(int expandSpace) {
    LogDebug("Remove ARBITARY OBJECT {}", expandSpace);
    ExpandBy(-expandSpace);
}

void LengthenUILayout::OnCreate() {
    LogDebug("List panel {} starts", Owner().Name());
    initialLength = Transform().OffsetMin().y;
}

void LengthenUILayout::ExpandBy(int space) {
    expandTotalSpace += space;
    // From an initial offset of -200, adding 50 gives -250 and removing 50 returns to -200. A
    // space of 0 just applies the total again.
    SetBottomOffset(initialLength - expandTotalSpace);
}

void LengthenUILayout::SetBottomOffset(float offset) {
    RectTransform& panel = Transform();
    panel.SetOffsets({panel.OffsetMin().x, offset}, {panel.OffsetMax().x, 0});
}

}  // namespace foundation
