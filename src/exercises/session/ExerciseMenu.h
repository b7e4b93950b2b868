#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/Prelude.h"
#include "exercises/session/BlurEffect.h"

namespace exercises {

/// What a tap on the overlay does, for a scene that wants a say in it.
class TapTrigger : public Component {
public:
    Event<> onTap;
};

/// What lies over a running session: the clock, two bars that glide toward the readings, and a menu that
/// opens on a tap. The exercise hands it the time and the readings, and does the pausing and stopping itself.
///
/// Its object's parent and the `InstructionManager` are siblings, and change places: the texts lie over the
/// closed menu and under the open one.
class ExerciseMenu : public Component {
public:
    static constexpr const char* MENUPANEL_SHOW_KEY = "menuPanelShow";
    static constexpr const char* MENUPANEL_HIDE_KEY = "menuPanelHide";
    static constexpr int BLUR_SIZE = 3;
    static constexpr float MPMODE_MAX_IDLETIME = 5;
    static constexpr float MAX_TAP_TIME = 1;
    static constexpr float BRAINVALUE_GOOD_ATT_THRESHOLD = 0.5f;
    static constexpr float DULL_ALPHA_VALUE = 0.4f;
    /// Where on the relaxation bar the user's own threshold lies.
    static constexpr float SHIFTED_REL_THRESHOLD = 0.6f;
    /// The length of a bar.
    static constexpr float valueUISizeDeltaX = 342;

    Ref<BlurEffect> blurEffect;
    Ref<Image> blurTexture;
    /// Active while the blurred picture hides the background.
    Ref<Object> blurTextureObject;
    Ref<Label> timeUI;
    Ref<Button> pauseButton;
    Ref<Button> playButton;
    Ref<Animator> menuPanelPageAnim;
    /// Optional. Without it a tap toggles the menu.
    Ref<TapTrigger> thisEventTrigger;
    /// Shown if the headband is ready when the overlay first becomes active.
    Ref<Object> brainValueUI;
    /// Each has an alpha group, and a child "Knob".
    Ref<Image> focusValueUI;
    Ref<Image> relaxationValueUI;
    Ref<AlphaGroup> uiBarHints;
    Ref<Label> thirdFactorHint;
    Ref<Label> exerciseTitle;

    void SetAttentionToDisplay(float att);
    /// The first five readings with `baselineFactor` settle the user's threshold.
    void SetRelaxationToDisplay(float rel, bool baselineFactor = false);
    void SetThirdFactorToDisplay(float value, const std::string& factorName);
    void SetRelaxationValueGoodThreshold();
    /// From a mapped reading to its place on the bar.
    float ShiftRelValueBasedOnBaseline(float v) const;
    void UpdateTimeDisplayed(int minutes, int seconds);
    void ShowUIBarHints();

    /// The menu is open.
    bool MenuPanelMode() const { return menuPanelMode; }
    void ToggleMPMode();
    void SetMenuPanelPage(int page);
    Task Blurring(bool blur, float transitionTime);

    void OnScreenTouchDown();
    void OnScreenTouchUp();

    /// These three only keep the menu in step.
    void Pause();
    void Resume();
    void Stop();

    /// While the overlay is up, these follow the headband: the banner comes when its link breaks, and goes
    /// when it is back.
    void connectionBroken();
    void connectionSucceed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void EnterMode();
    void ArrangeWithInstructions();
    void Tap();
    Task TimeTouch();
    void OnButton(const char* logLine);
    void ShowPlayButton(bool shown);
    void GlideBars();
    void SoundCrossing();
    Task ShowHints(bool skipUiBarHintShowAnimation);

    Ref<RectTransform> focusValueUIKnob;
    Ref<RectTransform> relaxationValueUIKnob;
    Ref<Animator> animator;
    bool menuPanelMode = false;
    bool modeChangeCallOnce = true;
    bool skipmenupanelanimate = true;
    TaskSlot blurringTask;
    bool isBlurring = false;
    float idleTimer = 0;
    bool isTap = true;
    TaskSlot touchingTask;
    float CurrentAttention = 0;
    float CurrentRelaxation = 0;
    float CurrentThirdFactor = 0;
    bool isCrossThresholdSFXPlayed = false;
    float PrevRelaxationUIAmt = 0;
    float CurrentRelaxationUIAmt = 0;
    TaskSlot uiBarHintTask;
    bool uiBarHintShowing = false;
    float BRAINVALUE_GOOD_REL_THRESHOLD = 1;
    std::vector<float> relaxationBaselineFactors;
};

}  // namespace exercises
