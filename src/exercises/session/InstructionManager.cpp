#include "exercises/session/InstructionManager.h"

#include <cmath>

#include "audio/channels/SFXManager.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

constexpr float SECONDS_AFTER_SKIP = 2;
/// The dark background lifts over the script's last seconds.
constexpr float LIFT_SECONDS = 4;
constexpr float FAINTEST_STEP = 1 / 255.0f;

}  // namespace

void InstructionManager::OnCreate() {
    if (instance) return Owner().Destroy();
    instance = this;
}

void InstructionManager::ShowInstructions(const TextAsset& instructionFile,
                                          objectReturnVoid callBackWhenFinishedIn, bool showDarkBG,
                                          bool showSkip) {
    const auto onFinished = [callBack = std::move(callBackWhenFinishedIn)] {
        if (callBack) callBack(nullptr);
    };
    ShowInstructions(instructionFile, {}, {}, onFinished, showDarkBG, showSkip);
}

void InstructionManager::ShowInstructions(const TextAsset& instructionFile,
                                          const Placeholders& textsToReplace, const Placeholders& newTexts,
                                          Action callBackWhenFinishedIn, bool showDarkBG, bool showSkip) {
    fileBeingShowed = instructionFile;
    Load(instructionFile);
    placeholders = textsToReplace;
    replacements = newTexts;
    curLineIndex = 0;
    skipped = false;
    if (showDarkBG) darkBG->Owner().SetActive(true);
    skipButton->SetActive(showSkip);
    Restart(showInstructionTask, PlayScript(std::move(callBackWhenFinishedIn)));
}

float InstructionManager::GetInstructionLength(const TextAsset& instructionFile) {
    Load(instructionFile);
    return GetInstructionLength();
}

void InstructionManager::Pause(bool pause) {
    paused = pause;
    if (!IsSpeaking()) return;
    pause ? SFXManager::instance->pauseSFX(voice.channel) : SFXManager::instance->resumeSFX(voice.channel);
}

void InstructionManager::Skip() {
    skipButton->SetActive(false);
    skipped = true;
    Silence();
    LogDebug("skip");
}

void InstructionManager::SetInstructionAudioSourceID(int channel) {
    voice = SFXManager::instance->Channels().LeaseOf(channel);
}

void InstructionManager::Load(const TextAsset& instructionFile) {
    InstructionScript script = ParseInstructionScript(instructionFile.text, TextHandler::GetLanguage());
    for (const std::string& line : script.malformedLines) {
        LogWarning("The script {} has a malformed row: {}", instructionFile.name, line);
    }
    instructionLines = std::move(script.rows);
}

Task InstructionManager::PlayScript(Action onFinished) {
    co_await StartRows();
    if (!instructionLines.empty()) co_await WaitOut(instructionLines.back().screenTime);
    darkBG->Owner().SetActive(false);
    skipButton->SetActive(false);
    if (onFinished) onFinished();
}

Task InstructionManager::StartRows() {
    // Even an empty script takes a frame, so that no caller is called back before it has got ready.
    if (instructionLines.empty()) co_await NextFrame();
    for (float t = 0; curLineIndex < instructionLines.size() && !skipped;) {
        if (!paused) {
            EaseDarkBGTo(1);
            t += FrameTime();
            if (const InstructionRow& row = instructionLines[curLineIndex]; t >= row.delay) {
                t -= row.delay;
                ++curLineIndex;
                ShowBox(row);
                Speak(row.voice);
            }
        }
        co_await NextFrame();
    }
}

Task InstructionManager::WaitOut(float screenTime) {
    for (float t = 0;;) {
        if (skipped) t = std::max(t, screenTime - SECONDS_AFTER_SKIP);
        if (!paused) {
            t += FrameTime();
            if (screenTime - t <= LIFT_SECONDS) EaseDarkBGTo(0);
        }
        if (t >= screenTime) co_return;
        co_await NextFrame();
    }
}

void InstructionManager::ShowBox(const InstructionRow& row) {
    if (row.box == InstructionRow::BoxType::None) return;
    const bool scrolls = row.box == InstructionRow::BoxType::Scrolling;
    Object& place = (scrolls ? scrollStartPos : stillMidPos)->Owner();
    Object& box = place.AddChild("Textbox", scrolls ? textboxTemplate : textboxStillTemplate);
    if (auto* label = box.FindBelow<Label>()) {
        label->SetText(FillIn(formats::ReplaceAll(Localized(row.textKey), "\\n", "\n"), TEXT_PLACEHOLDERS));
        UseLocalizedFont(*label);
    }
    Start(AnimateBox(box, row.screenTime, scrolls));
}

Task InstructionManager::AnimateBox(Ref<Object> box, float screenTime, bool scrolls) {
    auto& group = box->GetOrAdd<AlphaGroup>();
    for (float time = 0; time < screenTime && !skipped;) {
        if (!paused) time += FrameTime();
        const float progress = Clamp01(time / screenTime);
        group.SetAlpha(fadeAnimCurve(progress));
        if (scrolls) {
            const float y =
                Lerp(scrollStartPos->WorldPosition().y, scrollEndPos->WorldPosition().y, progress);
            box->Transform().SetWorldPosition({box->Transform().WorldPosition().x, y});
        }
        co_await NextFrame();
    }
    for (float alpha = skipped ? 1 : 0; alpha > 0; alpha -= FrameTime()) {
        group.SetAlpha(alpha);
        co_await NextFrame();
    }
    box->Destroy();
}

void InstructionManager::Speak(const std::string& voiceName) {
    if (voiceName.empty()) return;
    const std::string name = FillIn(voiceName, VOICE_PLACEHOLDERS);
    const auto sound = TrackNamed<SFX>(name);
    if (!sound) return LogWarning("The script {} names no sound with {}", fileBeingShowed.name, name);
    try {
        SetInstructionAudioSourceID(SFXManager::instance->playSFX(*sound, false, false));
    } catch (const std::exception& error) {
        LogWarning("The script {} goes on without {}: {}", fileBeingShowed.name, name, error.what());
    }
}

/// Once the line has ended, its channel may be playing anything.
bool InstructionManager::IsSpeaking() const {
    return SFXManager::instance && SFXManager::instance->Channels().IsHeld(voice);
}

void InstructionManager::Silence() const {
    if (IsSpeaking()) SFXManager::instance->stopSFX(voice.channel);
}

std::string InstructionManager::FillIn(std::string text, Pair pair) const {
    for (std::size_t i : pair) text = formats::ReplaceAll(text, placeholders[i], replacements[i]);
    return text;
}

void InstructionManager::EaseDarkBGTo(float alpha) {
    const float eased = Lerp(darkBG->Alpha(), alpha, FrameTime());
    darkBG->SetAlpha(std::abs(alpha - eased) < FAINTEST_STEP ? alpha : eased);
}

}  // namespace exercises
