/*
 * Turns the dial's marker by a fixed share of a circle on each fixed step, so that one turn takes
 * one breath in and one breath out.
 */
#include "exercises/breathe/GuideMarkerScript.h"

#include <cmath>

#include "exercises/breathe/BreathePlan.h"
#include "exercises/breathe/BreathingGuideTextScript.h"

namespace exercises {

// Also sets the cycle length that OnFixedStep() divides by. Until this is called the marker stands
// still, and it must be called again if the guide's durations change.
void GuideMarkerScript::SetExhaleGuideRotation(int exhaleDuration) {
    rotationTime = breatheGuide->breathInDuration + breatheGuide->breathOutDuration;
    const float exhale = static_cast<float>(exhaleDuration);
    exhaleGuideImage->Transform().SetRotation(ExhaleArcDegrees(rotationTime - exhale, exhale));
}

void GuideMarkerScript::ChangeBreatheInColor() {
    guideMarkerImage->color = breatheInColor;
}

void GuideMarkerScript::ChangeBreatheOutColor() {
    guideMarkerImage->color = breatheOutColor;
}

void GuideMarkerScript::ResetRotateGuide() {
    gameMarker->Transform().SetRotation(0);
}

void GuideMarkerScript::OnFixedStep() {
    if (!beginRotate || isExerciseDone || rotationTime <= 0) return;
    RectTransform& marker = gameMarker->Transform();
    // With 4 seconds in and 6 out, the marker turns 360 / 10 = 36 degrees a second, towards
    // negative angles; fmod keeps the sign and holds the angle within one turn.
    marker.SetRotation(std::fmod(marker.Rotation() - 360 / rotationTime * FIXED_STEP, 360.0f));
}

}  // namespace exercises
