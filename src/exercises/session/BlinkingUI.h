#pragma once

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/Prelude.h"

namespace exercises {

/// The banner that tells of a lost headband during a session: it blinks, holds still, and goes.
class BlinkingUI : public Component {
public:
    static constexpr float BLINK_SPEED = 1.5f;

    /// The newest copy.
    static inline Ref<BlinkingUI> Instance;

    /// The banner, which is not this component's own object.
    Ref<Object> parent;
    Ref<AlphaGroup> canvasGroup;
    Ref<Label> blinkText;
    float blinkTimeLimit = 5;

    /// `text` is a message key. Without one, the banner says that the headband is disconnected.
    void StartBlink(const std::string& text = "", float blinkSpeed = BLINK_SPEED);
    void StopBlink();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Task Blink(float blinkSpeed);

    TaskSlot blinkTask;
};

}  // namespace exercises
