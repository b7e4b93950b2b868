#pragma once

#include <memory>
#include <string>

#include "audio/channels/Tracks.h"
#include "audio/timer/TimerClass.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/Prelude.h"

namespace exercises {

class GuideMarkerScript;

/// The prompt of a Breathe session: breathe in, hold, breathe out, each phase timed by alarms of its own
/// timer on the fixed step, with a chime at each breath in and out and a spoken word in the first cycles.
class BreathingGuideTextScript : public Component {
public:
    Ref<GuideMarkerScript> gmScript;
    Ref<Object> circularGuide;
    Ref<Label> breatheText;
    /// In seconds; the hold lies inside each breath in and out.
    float breathInDuration = 0;
    float breathOutDuration = 0;
    float holdBreatheDuration = 0;

    /// A new timer that lasts `durationIn`, the session proper.
    void Initialize(float durationIn);
    void StartCountingBreathingText(Object* /*unused*/ = nullptr);
    void BreathingInText(Object* /*unused*/ = nullptr);
    void BreathingOutText(Object* /*unused*/ = nullptr);
    void BreatheInHoldText(Object* /*unused*/ = nullptr);
    void BreatheOutHoldText(Object* /*unused*/ = nullptr);
    /// Stops the cycle, and asks for plain breathing again.
    void EndingBreathingText(Object* /*unused*/ = nullptr);
    void pause();
    void resume();
    void SetBreathingTutorialText(const std::string& text);
    void SetTextBestFit(bool status);

    int CycleCount() const { return cycleCount; }
    /// Null before the first session.
    const TimerClass* Timer() const { return tc.get(); }

private:
    void OnCreate() override;
    void OnStart() override;

    using Step = void (BreathingGuideTextScript::*)(Object*);
    /// A breath in or out: what it shows, says and sounds, and what follows it.
    struct Phase {
        const std::string& prompt;
        const char* voiceLine;
        SFX chime;
        void (GuideMarkerScript::*colorMarker)();
        float seconds;
        Step hold;
        Step next;
    };

    void BeginPhase(const Phase& phase);
    void After(float seconds, Step next);
    /// One of the lines that the first cycles speak.
    void Say(const char* line) const;
    void Chime(SFX sound) const;

    int cycleCount = 0;
    std::string breatheNormally, breatheIn, breatheOut, breatheHold;
    std::unique_ptr<TimerClass> tc;
};

}  // namespace exercises
