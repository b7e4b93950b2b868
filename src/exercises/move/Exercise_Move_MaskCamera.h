#pragma once

#include <memory>
#include <optional>

#include "engine/world/MaskTarget.h"
#include "exercises/Prelude.h"
#include "exercises/move/MoveRules.h"

namespace exercises {

/// Rubs the top picture of a Move session away where the circle has been, after each frame is drawn, and
/// keeps count of the tenths that it has passed over. The circle feeds it every frame.
class Exercise_Move_MaskCamera : public Component {
public:
    /// The eraser's stamp.
    Brush EraserMaterial;
    /// Shared with the top picture's material.
    std::shared_ptr<MaskTarget> mask;
    /// In the picture's space from 0 to 1. Empty while the circle is off the picture.
    std::optional<Vec2> newHoleUV;
    /// A share of the picture's width.
    float eraserSizeUV = 0;
    Vec2 eraserPositionOffset{0, 0};
    Vec2 eraserShapeScale{1, 1};
    bool goErase = false;
    int maxIncompleteAllowed = CompletenessGrid::MAX_INCOMPLETE_ALLOWED;

    /// Only while `goErase`.
    void CutHole(Vec2 uvPosition, float uvEraserW, float uvEraserH);
    /// Whether at most `maxIncompleteAllowed` tenths are left.
    bool LayerCompleted() const;
    /// Starts a new layer: the mask is cleared after the next frame is drawn.
    void Clear();

    const CompletenessGrid& Grid() const { return completenessGrid; }

private:
    void OnEnable() override { firstFrame = true; }
    void OnAfterRender() override;

    float EraserAspect() const;

    bool firstFrame = true;
    CompletenessGrid completenessGrid;
    std::optional<Rect> lastQuad;
};

/// A plainer eraser, for a scene without the Move game: it rubs a full-screen mask away under the finger, in
/// the mask's pixels.
class MaskCamera : public Component {
public:
    static constexpr int MASK_WIDTH = 1080;
    static constexpr int MASK_HEIGHT = 1920;

    Brush EraserMaterial;
    /// Its size in mask pixels.
    Vec2 eraserPixels{160, 160};
    std::shared_ptr<MaskTarget> mask;
    /// In mask pixels.
    std::optional<Vec2> newHolePosition;

private:
    void OnEnable() override { firstFrame = true; }
    void OnFrame() override;
    void OnAfterRender() override;

    bool firstFrame = true;
};

}  // namespace exercises
