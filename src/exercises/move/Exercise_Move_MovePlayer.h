#pragma once

#include <vector>

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/move/Animal.h"
#include "exercises/session/SessionPlayer.h"

namespace exercises {

class Exercise_Move_CircularMovingObj;

/// Plays a Move session: the circle and the animal come in after the opening script, and in the adaptive mode
/// the pace follows the headband, period by period.
class Exercise_Move_MovePlayer : public SessionPlayer {
public:
    /// Where the pace hint gives way to the circle's lower anchor, in world units.
    static constexpr float SPEED_FEEDBACK_OFFSCREEN_Y = 5.5f;
    static constexpr float PERIOD_SECONDS = 30;

    Ref<Exercise_Move_CircularMovingObj> circularMovingObj;
    /// Follows the circle's anchor, and holds the two hints.
    Ref<Object> circularMovingObjCanvas;
    Ref<AlphaGroup> beatIncreasedRemark;
    Ref<AlphaGroup> beatDecreasedRemark;
    /// The remark to show next.
    Ref<AlphaGroup> beatChangeRemark;
    Ref<AlphaGroup> speedupHint;
    Ref<AlphaGroup> slowdownHint;

    void SetMovePlayer(const Animal& chosenAnimal);
    /// Whether the last period's mean ratio rose by more than a tenth. Changes the pace either way.
    bool CompareRatios();
    void LerpSpeedChange(float lerpInto);
    void ShowBeatChangeVisualFeedback();

    const std::vector<float>& PeriodicRatios() const { return periodicRatios; }

private:
    void OnFrame() override;

    void OnSessionStart() override;
    void OnStopped() override;

    void startShowAnimal();
    void StepPace(float target, bool slower);
    void ReadDeveloperKeys();
    Task RunAdaptiveSpeed();
    Task ChangeSpeed(float target);
    void PlaceHint(const AlphaGroup& hint);

    Animal animal;
    Ref<Object> animalObj;
    std::vector<Ref<Object>> extraObjsToDeact;
    std::vector<float> periodicRatios;
    float initialMinSecondsPerRev = 0;
    float finalMinSecondsPerRev = 0;
    TaskSlot adaptiveTask;
};

}  // namespace exercises
