#pragma once

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

/// Sizes its object, which is anchored to a point, to a given shape.
class AspectRatioFitter : public Component {
public:
    /// The least size with this width for its height that covers the parent, as the object is turned now.
    void CoverParent(float aspectRatio) {
        const Rect parent = Owner().Parent()->Transform().LocalRect();
        const Vec2 needed = Affine::Rotation(-Transform().Rotation()).Map(parent).Size();
        const float height = std::max(needed.y, needed.x / aspectRatio);
        Transform().SetSizeDelta({height * aspectRatio, height});
    }
};

}  // namespace engine
