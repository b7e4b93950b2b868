#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Label.h"
#include "foundation/Prelude.h"

namespace foundation {

/// A card that grows to the height of this component's rectangle to show its description, and shrinks back.
/// Its buttons drive it.
class ExpandableDisplay : public Component {
public:
    /// The card, whose rectangle is moved and resized.
    Ref<AlphaGroup> canvasGroup;
    Ref<Graphic> bg;
    Ref<Label> header;
    Vec2 compressedSize{};
    Vec2 compressedPos{};
    /// Its height is replaced shortly after the start.
    Vec2 expandedSize{};
    Vec2 expandedPos{};
    /// A transparent one leaves the header's colour alone in both states.
    Color compressedHeaderColor = TRANSPARENT;
    Color expandedHeaderColor = TRANSPARENT;
    Ref<AlphaGroup> detailedDescription;
    /// Shown only while the card is compressed.
    std::vector<Ref<AlphaGroup>> cgToDisableOnExpand;
    /// Its parent is the close button.
    Ref<Label> buttonText;
    float transitionDuration = 0;

    /// Changes as a transition begins.
    bool Expanded() const { return expanded; }

    void ToggleExpand();
    void Expand(float transitionDur);
    void Compress(float transitionDur);
    /// Compresses it at once.
    void ResetDisplay();

private:
    void OnStart() override { Start(Prepare()); }

    Task Prepare();
    void BeginTransition(bool expanding, float seconds);
    Task Transition(bool expanding, float seconds);
    /// From 0, compressed, to 1, expanded.
    void ShowOpenness(float openness);
    void SetCompressedPartsActive(bool active);

    TaskSlot transitionTask;
    Curve easeOutCurve = EaseInOut;
    bool updateHeaderColor = false;
    bool expanded = false;
};

}  // namespace foundation
