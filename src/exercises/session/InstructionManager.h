#pragma once

#include <array>

#include "audio/channels/FreeList.h"
#include "engine/animation/Curve.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "exercises/Prelude.h"
#include "exercises/session/InstructionScript.h"
#include "foundation/helpers/TextAsset.h"

namespace exercises {

/// Plays an exercise's scripts, one at a time: each row shows its text and speaks its voice line. One to a
/// scene.
class InstructionManager : public Component {
public:
    /// Called with null.
    using objectReturnVoid = std::function<void(Object*)>;
    /// Two for the texts, then two for the voice names.
    using Placeholders = std::array<std::string, 4>;

    static inline Ref<InstructionManager> instance;

    /// The first label of a box takes the row's text.
    Blueprint textboxTemplate;
    Blueprint textboxStillTemplate;
    /// A box's opacity over its screen time.
    Curve fadeAnimCurve;
    Ref<RectTransform> scrollStartPos;
    Ref<RectTransform> scrollEndPos;
    Ref<RectTransform> stillMidPos;
    Ref<AlphaGroup> darkBG;
    Ref<Object> skipButton;

    void ShowInstructions(const TextAsset& instructionFile, objectReturnVoid callBackWhenFinishedIn = {},
                          bool showDarkBG = true, bool showSkip = true);
    void ShowInstructions(const TextAsset& instructionFile, const Placeholders& textsToReplace,
                          const Placeholders& newTexts, Action callBackWhenFinishedIn = {},
                          bool showDarkBG = true, bool showSkip = true);

    /// Of the loaded script, in seconds.
    float GetInstructionLength() const { return ScriptLength(instructionLines); }
    /// Loads the script, so it is not for use while another one is showing.
    float GetInstructionLength(const TextAsset& instructionFile);

    void Pause(bool pause);
    /// Starts no further row, and ends the script within two seconds.
    void Skip();

    /// The script shown last, to be compared by name. Nameless before the first.
    const TextAsset& FileBeingShowed() const { return fileBeingShowed; }
    /// The channel of the voice line started last, or -1.
    int InstructionAudioSourceID() const { return voice.channel; }
    void SetInstructionAudioSourceID(int channel);

private:
    /// Two places in `Placeholders`.
    using Pair = std::array<std::size_t, 2>;
    static constexpr Pair TEXT_PLACEHOLDERS{0, 1};
    static constexpr Pair VOICE_PLACEHOLDERS{2, 3};

    void OnCreate() override;
    void OnDisable() override { Silence(); }

    void Load(const TextAsset& instructionFile);
    Task PlayScript(Action onFinished);
    Task StartRows();
    Task WaitOut(float screenTime);
    void ShowBox(const InstructionRow& row);
    Task AnimateBox(Ref<Object> box, float screenTime, bool scrolls);
    void Speak(const std::string& voiceName);
    bool IsSpeaking() const;
    void Silence() const;
    std::string FillIn(std::string text, Pair pair) const;
    void EaseDarkBGTo(float alpha);

    std::vector<InstructionRow> instructionLines;
    std::size_t curLineIndex = 0;
    TaskSlot showInstructionTask;
    bool paused = false;
    TextAsset fileBeingShowed;
    bool skipped = false;
    Placeholders placeholders;
    Placeholders replacements;
    Lease voice;
};

}  // namespace exercises
