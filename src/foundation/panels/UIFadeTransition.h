#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "foundation/Prelude.h"

namespace foundation {

/// Fades its object in whenever that is activated, and out on request.
class UIFadeTransition : public Component {
public:
    float fadeinDuration = 0.5f;
    float fadeoutDuration = 0.5f;
    Curve easeOutCurve = EaseOut;

    /// Fades out from where it is, then deactivates the object.
    void SetInactive();

private:
    void OnCreate() override { cg = Owner().GetOrAdd<AlphaGroup>(); }
    void OnEnable() override { Restart(fadeinTask, FadeIn()); }
    void OnDisable() override { cg->SetAlpha(0); }

    Task FadeIn();
    Task FadeOut();

    Ref<AlphaGroup> cg;
    TaskSlot fadeinTask;
    TaskSlot fadeoutTask;
};

}  // namespace foundation
