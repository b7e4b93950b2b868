#pragma once

#include "engine/ui/graphics/Image.h"
#include "exercises/Prelude.h"

namespace exercises {

class BreathingGuideTextScript;

/// The marker that goes once round the dial in each breath cycle, on the fixed step, coloured by the phase;
/// and the dial's arc that marks the breath out. The session turns it on and off.
class GuideMarkerScript : public Component {
public:
    Ref<BreathingGuideTextScript> breatheGuide;
    /// Turns about its centre; the marker's image sits on its rim.
    Ref<Object> gameMarker;
    Ref<Image> guideMarkerImage;
    Ref<Image> exhaleGuideImage;
    Color breatheInColor = WHITE;
    Color breatheOutColor = WHITE;
    bool beginRotate = false;
    bool isExerciseDone = false;

    void SetExhaleGuideRotation(int exhaleDuration);
    void ChangeBreatheInColor();
    void ChangeBreatheOutColor();
    void Pause() { beginRotate = false; }
    void Resume() { beginRotate = true; }
    void ToggleRotateGuide(Object* /*unused*/) { beginRotate = !beginRotate; }
    void EndRotateGuide() { isExerciseDone = true; }
    void ResetRotateGuide();

private:
    void OnFixedStep() override;

    /// Seconds of one breath cycle.
    float rotationTime = 0;
};

}  // namespace exercises
