#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"
#include "exercises/Prelude.h"
#include "exercises/session/SessionFrame.h"

namespace exercises {

class playBreathingSoundScript;

/// Keeps the headband's attention and relaxation once a second, from the opening script to the session's
/// end, and shows them on the overlay. It switches the EEG stream on for that time, and off on any way out.
class BreathingEEGScript : public Component {
public:
    /// For developers; nothing writes them.
    Ref<Label> attentionText;
    Ref<Label> relaxationText;
    Ref<ExerciseMenu> exerciseMenu;
    Ref<playBreathingSoundScript> breathingSoundScript;

    /// With new, empty lists.
    void StartStoringBrainValues();
    /// Keeps the lists, for the summary.
    void StopStoringBrainValues();
    void StartEEG();
    void StopEEG();
    const std::vector<float>& GetAttentionValues() const { return readings.attentionValues; }
    const std::vector<float>& GetRelaxationValues() const { return readings.relaxationValues; }
    const BrainValues& Readings() const { return readings; }
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

private:
    void OnDisable() override { StopStoringBrainValues(); }

    void Sample();

    BrainValues readings;
    TaskSlot storeTask;
    bool isPaused = false;
    bool isStreaming = false;
};

}  // namespace exercises
