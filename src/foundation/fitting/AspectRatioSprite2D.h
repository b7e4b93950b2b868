#pragma once

#include <optional>

#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Scales the sprite on its object by how the screen's shape differs from a reference one, and pins it to a
/// point of the main camera's view. It follows the screen as that changes.
class AspectRatioSprite2D : public Component {
public:
    enum class ScaleAxis { Width, Height, Fit, Cover };
    enum class AnchorPreset { Center, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

    Vec2 referenceResolution{1920, 1080};
    ScaleAxis scaleAxis = ScaleAxis::Fit;
    float sizeMultiplier = 1;
    bool preservePixelPerfect = false;
    /// `Center` with no offset leaves the object where it is.
    AnchorPreset anchor = AnchorPreset::Center;
    /// In reference pixels.
    Vec2 anchorOffset{0, 0};
    std::optional<Material> spriteMaterial;
    bool applyMaterialEveryFrame = false;

    void Apply();
    Rect GetWorldBounds() const { return spriteRenderer->WorldBounds(); }

private:
    struct Applied {
        Vec2 screenSize{0, 0};
        float sizeMultiplier = 0;
        ScaleAxis scaleAxis = ScaleAxis::Fit;
        std::optional<Material> material;
    };

    void OnCreate() override { FindParts(); }
    void OnEnable() override;
    void OnFrame() override;

    void FindParts();
    bool HasChanged() const;
    float ScaleFactor() const;
    void MoveToAnchor();

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Camera> camera;
    Applied last;
};

}  // namespace foundation
