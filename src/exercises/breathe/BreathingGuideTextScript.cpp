/*
 * Runs the breathing prompts as a chain of timed steps. Each step sets the text, plays its sounds
 * and asks the shared timer to call the next, so in and out alternate until EndingBreathingText
 * stops that timer. Initialize must come before StartCountingBreathingText, because it creates the
 * timer.
 */
#include "exercises/breathe/BreathingGuideTextScript.h"

#include "audio/channels/SFXManager.h"
#include "exercises/breathe/BreathePlan.h"
#include "exercises/breathe/GuideMarkerScript.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

/// The cycles in which the words are spoken, from 0; after them only the chimes mark the phases.
constexpr int SPOKEN_CYCLES = 2;
/// The smallest share of its size that the prompt may shrink to, when it fits its box.
constexpr float SMALLEST_FIT = 0.6f;

/// A missing clip costs the sound, never the session.
void Play(SFX sound, bool eases) {
    if (!SFXManager::instance) return;
    // An exception from the player ends here as a warning; passing it on would break off the step
    // before it has scheduled the next one.
    try {
        SFXManager::instance->playSFX(sound, eases, eases);
    } catch (const std::exception& error) {
        LogWarning("The breathing guide goes on without a sound: {}", error.what());
    }
}

}  // namespace

// The prompts are translated once, at creation, whereas the voice lines follow the language at the
// moment they are spoken.
void BreathingGuideTextScript::OnCreate() {
    breatheNormally = Localized("Breathe_Normally");
    breatheIn = Localized("Breathe_In");
    breatheOut = Localized("Breathe_Out");
    breatheHold = Localized("Breathe_Hold");
}

void BreathingGuideTextScript::OnStart() {
    circularGuide->SetActive(false);
    UseLocalizedFont(*breatheText);
}

void BreathingGuideTextScript::Initialize(float durationIn) {
    tc = std::make_unique<TimerClass>(durationIn, *this);
    breatheText->SetText(breatheNormally);
}

void BreathingGuideTextScript::StartCountingBreathingText(Object* /*unused*/) {
    tc->startTimer(false);
    circularGuide->SetActive(true);
    breatheText->SetText(breatheIn);
    Say("BREATHING_DURING_LINE1");
    Chime(SFX::AUDIO_FEEDBACK_BREATHEIN_SFX5);
    After(breathInDuration, &BreathingGuideTextScript::BreathingOutText);
    cycleCount = 0;
}

void BreathingGuideTextScript::BreathingOutText(Object* /*unused*/) {
    BeginPhase({breatheOut, "BREATHING_DURING_LINE2", SFX::AUDIO_FEEDBACK_BREATHEOUT_SFX6,
                &GuideMarkerScript::ChangeBreatheOutColor, breathOutDuration,
                &BreathingGuideTextScript::BreatheOutHoldText, &BreathingGuideTextScript::BreathingInText});
    // Counted after the phase has begun, so that a breath out belongs to the same cycle as the
    // breath in before it. The count is 0, 1 and 2 for the first three breaths out, which are
    // spoken; the fourth finds 3 and has only the chime.
    ++cycleCount;
}

void BreathingGuideTextScript::BreatheOutHoldText(Object* /*unused*/) {
    breatheText->SetText(breatheHold);
    After(holdBreatheDuration, &BreathingGuideTextScript::BreathingInText);
}

void BreathingGuideTextScript::BreathingInText(Object* /*unused*/) {
    BeginPhase({breatheIn, "BREATHING_DURING_LINE1", SFX::AUDIO_FEEDBACK_BREATHEIN_SFX5,
                &GuideMarkerScript::ChangeBreatheInColor, breathInDuration,
                &BreathingGuideTextScript::BreatheInHoldText, &BreathingGuideTextScript::BreathingOutText});
}

void BreathingGuideTextScript::BreatheInHoldText(Object* /*unused*/) {
    breatheText->SetText(breatheHold);
    After(holdBreatheDuration, &BreathingGuideTextScript::BreathingOutText);
}

// Can be called before Initialize, as can pausing and resuming: without a timer there is nothing
// to stop.
void BreathingGuideTextScript::EndingBreathingText(Object* /*unused*/) {
    if (tc) tc->stopTimer();
    breatheText->SetText(breatheNormally);
}

void BreathingGuideTextScript::pause() {
    if (tc) tc->pauseTimer(true);
}

void BreathingGuideTextScript::resume() {
    if (tc) tc->pauseTimer(false);
}

void BreathingGuideTextScript::SetBreathingTutorialText(const std::string& text) {
    breatheText->SetText(text);
}

void BreathingGuideTextScript::SetTextBestFit(bool status) {
    LabelStyle style = breatheText->Style();
    // Returns early when nothing would change, which saves setting the style again.
    if (status == style.bestFit.has_value()) return;
    // A label of size 50 may shrink to 30 but never grows past 50.
    style.bestFit = status ? std::optional(BestFit{style.size * SMALLEST_FIT, style.size}) : std::nullopt;
    breatheText->SetStyle(style);
}

// Common to every phase but the very first breath in, which StartCountingBreathingText sets up
// itself.
void BreathingGuideTextScript::BeginPhase(const Phase& phase) {
    breatheText->SetText(phase.prompt);
    if (cycleCount <= SPOKEN_CYCLES) Say(phase.voiceLine);
    Chime(phase.chime);
    (*gmScript.*phase.colorMarker)();
    // The hold is taken out of the phase, not added: 9 seconds with a hold of 3 give 6 of
    // breathing and 3 of holding. Without a hold the phase goes straight to its opposite.
    if (holdBreatheDuration > 0) return After(phase.seconds - holdBreatheDuration, phase.hold);
    After(phase.seconds, phase.next);
}

// The steps take an object that none of them uses, so the timer's call passes null.
void BreathingGuideTextScript::After(float seconds, Step next) {
    tc->assignCountdownTimerDelegate([this, next] { (this->*next)(nullptr); }, seconds);
}

void BreathingGuideTextScript::Say(const char* line) const {
    // The name gets the language's prefix before it is looked up. An unknown name is logged and
    // the step goes on in silence, with its text and timing intact.
    const auto sound = TrackNamed<SFX>(GuideVoiceName(line, TextHandler::GetLanguage()));
    if (!sound) return LogError("No voice line {}", line);
    Play(*sound, true);
}

void BreathingGuideTextScript::Chime(SFX sound) const {
    Play(sound, false);
}

}  // namespace exercises
