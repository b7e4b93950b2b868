#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace foundation {

/// Copies of one picture, side by side from left to right, with their pivots in their middles.
struct ScrollingObject {
    std::string scrollingObjName;
    std::vector<Ref<Object>> seamlessGraphics;
    /// In world units, as is the speed per second.
    float graphicWidth = 0;
    float scrollSpeed = 0;
    /// The copy furthest to the left.
    int leadingIndex = 0;
};

/// Drifts pictures leftward without end: a copy that has left the screen joins the far end of its chain.
class MainBackground : public Component {
public:
    std::vector<ScrollingObject> scrollingObjects;
    /// The world x of the screen's left edge.
    float OFFSCREEN_X = 0;

private:
    void OnFixedStep() override;

    void Wrap(ScrollingObject& chain) const;
};

}  // namespace foundation
