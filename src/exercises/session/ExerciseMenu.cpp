/*
 * Runs the overlay by polling: setters and taps store targets and flags, and OnFrame acts on them.
 * A toggle flips the mode and raises modeChangeCallOnce; EnterMode then plays the animation on a
 * later check, once no blur transition is running. Readings go through ValueMapper into target
 * values, toward which the bars glide frame by frame, and the sound feedback watches the gliding
 * fill, not the reading. Closing the menu runs through a task that also restores the drawing order
 * at its end.
 */
#include "exercises/session/ExerciseMenu.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "audio/channels/SFXManager.h"
#include "engine/Input.h"
#include "engine/animation/Curve.h"
#include "exercises/session/BlinkingUI.h"
#include "exercises/session/InstructionManager.h"
#include "exercises/summary/SummaryPanel.h"
#include "exercises/summary/ValueMapper.h"
#include "foundation/startup/ApplicationManager.h"
#include "headset/link/BKV_Manager.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace exercises {
namespace {

constexpr std::size_t BASELINE_LENGTH = SummaryPanel::PRESESSION_VALUES_TO_AVERAGE;
/// How far above the baseline's mean the user's threshold lies.
constexpr float THRESHOLD_MARGIN = 0.1f;
constexpr float UNBLUR_SECONDS = 0.5f;

/// The share of the gap that a bar closes in a second.
constexpr float GLIDE_RATE = 0.2f;
/// Less than a pixel from its target a bar comes to rest, and needs no more painting.
constexpr float RESTING_GAP = 0.0005f;

constexpr float HINT_FADE_IN_RATE = 5;
constexpr float HINT_SECONDS = 5;

// Closes a share of the remaining gap, so the bar slows as it nears the target: at 60 frames a
// second a gap of 0.3 shrinks by 0.001 in the first frame. Such easing would not arrive by itself,
// hence the snap. The knob follows the fill, so 0.5 puts it at 171.
void Glide(Image& bar, RectTransform& knob, float target, float goodFrom) {
    const float eased = Lerp(bar.fillAmount, target, FrameTime() * GLIDE_RATE);
    bar.fillAmount = std::abs(target - eased) < RESTING_GAP ? target : eased;
    knob.SetX(ExerciseMenu::valueUISizeDeltaX * bar.fillAmount);
    bar.Owner().Get<AlphaGroup>().SetAlpha(bar.fillAmount >= goodFrom ? 1 : ExerciseMenu::DULL_ALPHA_VALUE);
}

void PutBehind(Object& object, const Object& sibling) {
    // Moves nothing when the object already lies behind, or when the two are not siblings and
    // their indices cannot be compared.
    if (object.Parent() != sibling.Parent() || object.SiblingIndex() < sibling.SiblingIndex()) return;
    object.SetSiblingIndex(sibling.SiblingIndex());
}

}  // namespace

void ExerciseMenu::OnCreate() {
    animator = Owner().Get<Animator>();
    brainValueUI->SetActive(BKV_Manager::instance && BKV_Manager::instance->IsLinkReady());
    focusValueUIKnob = focusValueUI->Owner().FindByName("Knob")->Transform();
    relaxationValueUIKnob = relaxationValueUI->Owner().FindByName("Knob")->Transform();
}

void ExerciseMenu::OnEnable() {
    blurTextureObject->SetActive(false);
    ArrangeWithInstructions();
    if (const auto& connections = KelviruneConnectionManager::instance) {
        connections->e_OnConnectBroken.Add(*this, &ExerciseMenu::connectionBroken);
        connections->e_OnConnectSuccessful.Add(*this, &ExerciseMenu::connectionSucceed);
    }
}

void ExerciseMenu::OnDisable() {
    // OnFrame holds back mode changes while this is set, so a transition cut short must not leave
    // it on for the next activation.
    isBlurring = false;
    if (const auto& connections = KelviruneConnectionManager::instance) {
        connections->e_OnConnectBroken.Remove(*this);
        connections->e_OnConnectSuccessful.Remove(*this);
    }
}

void ExerciseMenu::OnFrame() {
    // Toggles made during a transition wait here, and two of them cancel out in menuPanelMode, so
    // the mode entered is the one that stands at the end.
    if (modeChangeCallOnce && !isBlurring) EnterMode();
    if (menuPanelMode) {
        idleTimer += FrameTime();
        // Goes through Tap, so a scene with a TapTrigger also decides what idling out does.
        if (idleTimer >= MPMODE_MAX_IDLETIME) Tap();
    }
    GlideBars();
    SoundCrossing();
}

void ExerciseMenu::SetAttentionToDisplay(float att) {
    LogDebug("ATTENTION: {}", att);
    CurrentAttention = ValueMapper::GetMappedAttentionValue(att);
}

void ExerciseMenu::SetRelaxationToDisplay(float rel, bool baselineFactor) {
    CurrentRelaxation = ShiftRelValueBasedOnBaseline(ValueMapper::GetMappedRelaxationValue(rel));
    if (baselineFactor && relaxationBaselineFactors.size() < BASELINE_LENGTH) {
        relaxationBaselineFactors.push_back(CurrentRelaxation);
        if (relaxationBaselineFactors.size() == BASELINE_LENGTH) SetRelaxationValueGoodThreshold();
    }
    // A new reading allows one more crossing sound; until the next one, a fill that wavers about
    // the threshold stays quiet.
    isCrossThresholdSFXPlayed = false;
}

void ExerciseMenu::SetThirdFactorToDisplay(float value, const std::string& factorName) {
    CurrentThirdFactor = value;
    thirdFactorHint->SetText(factorName);
    thirdFactorHint->Owner().SetActive(true);
}

void ExerciseMenu::SetRelaxationValueGoodThreshold() {
    const float sum =
        std::accumulate(relaxationBaselineFactors.begin(), relaxationBaselineFactors.end(), 0.0f);
    // Divides by the full baseline length, so it expects a complete baseline. A mean of 0.4 gives
    // 0.5, and a mean of 0.95 is capped at 1.
    BRAINVALUE_GOOD_REL_THRESHOLD = Clamp01(sum / BASELINE_LENGTH + THRESHOLD_MARGIN);
}

float ExerciseMenu::ShiftRelValueBasedOnBaseline(float v) const {
    // Slides the scale so that the user's threshold lands on 0.6: with a threshold of 0.5, a value
    // of 0.5 shows as 0.6 and 0.3 as 0.4. Until a baseline is settled the threshold is 1, which
    // lowers values by 0.4.
    return Clamp01(v + SHIFTED_REL_THRESHOLD - BRAINVALUE_GOOD_REL_THRESHOLD);
}

void ExerciseMenu::UpdateTimeDisplayed(int minutes, int seconds) {
    timeUI->SetText(fmt::format("{:02} : {:02}", minutes, seconds));
}

void ExerciseMenu::GlideBars() {
    Glide(*focusValueUI, *focusValueUIKnob, CurrentAttention, BRAINVALUE_GOOD_ATT_THRESHOLD);
    Glide(*relaxationValueUI, *relaxationValueUIKnob, CurrentRelaxation, SHIFTED_REL_THRESHOLD);
    // Keeps the fill of the frame before beside the new one. SoundCrossing compares the pair, so
    // it has to run after this.
    PrevRelaxationUIAmt = std::exchange(CurrentRelaxationUIAmt, relaxationValueUI->fillAmount);
}

/// It sounds where the fill passes the threshold's own value, which is not where the bar brightens.
void ExerciseMenu::SoundCrossing() {
    const bool wasAbove = PrevRelaxationUIAmt >= BRAINVALUE_GOOD_REL_THRESHOLD;
    const bool isAbove = CurrentRelaxationUIAmt >= BRAINVALUE_GOOD_REL_THRESHOLD;
    // The exchange is reached only on a real crossing, so frames without one do not use up the
    // sound. A crossing uses it up even when the setting below mutes it.
    if (isAbove == wasAbove || std::exchange(isCrossThresholdSFXPlayed, true)) return;
    if (!ApplicationManager::instance || !ApplicationManager::instance->IsExerciseMenuSFXEnabled()) return;
    SFXManager::instance->playSFX(isAbove ? SFX::AUDIO_FEEDBACK_SFX3 : SFX::AUDIO_FEEDBACK_SFX4, true, true);
}

void ExerciseMenu::ShowUIBarHints() {
    // Asking again during the hold skips the fade-in and starts the five seconds afresh. During
    // the fade-out the flag is already down, so the hints brighten again from their present alpha.
    Restart(uiBarHintTask, ShowHints(uiBarHintShowing));
}

Task ExerciseMenu::ShowHints(bool skipUiBarHintShowAnimation) {
    while (!skipUiBarHintShowAnimation && uiBarHints->Alpha() < 1) {
        uiBarHints->SetAlpha(Clamp01(uiBarHints->Alpha() + FrameTime() * HINT_FADE_IN_RATE));
        co_await NextFrame();
    }
    uiBarHintShowing = true;
    co_await Seconds(HINT_SECONDS);
    uiBarHintShowing = false;
    while (uiBarHints->Alpha() > 0) {
        uiBarHints->SetAlpha(Clamp01(uiBarHints->Alpha() - FrameTime()));
        co_await NextFrame();
    }
}

void ExerciseMenu::ToggleMPMode() {
    modeChangeCallOnce = true;
    menuPanelMode = !menuPanelMode;
    SetMenuPanelPage(1);
}

void ExerciseMenu::SetMenuPanelPage(int page) {
    idleTimer = 0;
    if (menuPanelPageAnim->Owner().IsActive()) menuPanelPageAnim->SetInteger("Page", page);
}

void ExerciseMenu::EnterMode() {
    modeChangeCallOnce = false;
    // The flag for a mode change starts raised with the menu closed, so the first frame comes
    // through here; without this, the overlay would open with a hide animation.
    const bool isFirst = std::exchange(skipmenupanelanimate, false);
    if (menuPanelMode) {
        idleTimer = 0;
        animator->Play(MENUPANEL_SHOW_KEY);
        ArrangeWithInstructions();
    } else if (!isFirst) {
        animator->Play(MENUPANEL_HIDE_KEY);
        Restart(blurringTask, Blurring(false, UNBLUR_SECONDS));
    }
}

// On clearing, the picture goes at once and the wait follows; on blurring, the wait comes first
// and the picture is taken after it. The texts change places at the end, so they stay under the
// menu while it closes.
Task ExerciseMenu::Blurring(bool blur, float transitionTime) {
    isBlurring = true;
    if (!blur) blurTextureObject->SetActive(false);
    for (float t = 0; t < transitionTime; t += FrameTime()) co_await NextFrame();
    isBlurring = false;
    if (blur) blurTexture->sprite = blurEffect->Render(BLUR_SIZE);
    blurTextureObject->SetActive(blur);
    ArrangeWithInstructions();
}

void ExerciseMenu::ArrangeWithInstructions() {
    if (!InstructionManager::instance) return;
    Object& instructions = InstructionManager::instance->Owner();
    Object& overlay = *Owner().Parent();
    menuPanelMode ? PutBehind(instructions, overlay) : PutBehind(overlay, instructions);
}

void ExerciseMenu::OnScreenTouchDown() {
    isTap = true;
    Restart(touchingTask, TimeTouch());
}

Task ExerciseMenu::TimeTouch() {
    for (float timer = 0; isTap && Input().IsPointerDown();) {
        timer += FrameTime();
        // A press held for more than a second stops being a tap, so its release does nothing: 0.3
        // seconds counts, 1.2 does not.
        isTap = timer <= MAX_TAP_TIME;
        co_await NextFrame();
    }
}

void ExerciseMenu::OnScreenTouchUp() {
    if (isTap) Tap();
}

void ExerciseMenu::Tap() {
    thisEventTrigger ? thisEventTrigger->onTap.Raise() : ToggleMPMode();
}

void ExerciseMenu::Pause() {
    OnButton("PRESSED PAUSE");
    ShowPlayButton(true);
}

void ExerciseMenu::Resume() {
    OnButton("PRESSED RESUME");
    ShowPlayButton(false);
}

void ExerciseMenu::Stop() {
    OnButton("PRESSED STOP");
}

void ExerciseMenu::OnButton(const char* logLine) {
    // Using a button starts the idle count again, so the menu does not close under the user's
    // finger.
    idleTimer = 0;
    LogDebug("{}", logLine);
}

void ExerciseMenu::ShowPlayButton(bool shown) {
    playButton->Owner().SetActive(shown);
    pauseButton->Owner().SetActive(!shown);
}

void ExerciseMenu::connectionBroken() {
    BlinkingUI::Instance->StartBlink();
}

void ExerciseMenu::connectionSucceed() {
    BlinkingUI::Instance->StopBlink();
}

}  // namespace exercises
