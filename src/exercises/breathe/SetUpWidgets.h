#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/timer/TimerClass.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/breathe/ExerciseSelectionPanel.h"

/// Small widgets that a Breathe scene may hold beside its set-up panel.

namespace exercises {

/// A bar that counts its seconds down on its label, and is gone when they have run out.
class BufferTimerScript : public Component {
public:
    float bufferTime = 3;
    Ref<Label> bufferText;
    Ref<Object> obj_bufferBar;

private:
    void OnStart() override;

    std::unique_ptr<TimerClass> timer;
};

/// A label that steps through the names of its drinks at each tap.
class DrinkSelectionPanel : public Component {
public:
    Ref<Label> drinkText;
    std::vector<stringImage> drink;

    void changeDrink();

private:
    void OnStart() override { Show(); }
    void Show();

    std::size_t drinkSubScript = 0;
};

/// A label that steps through its durations at each tap.
class DurationSelectionPanel : public Component {
public:
    Ref<Label> timeText;
    std::vector<std::string> timeToShow{"5", "10", "15"};

    void changeTime();
    void resetTime() {}

private:
    void OnStart() override { Show(); }
    void Show();

    std::size_t timeSubscript = 0;
};

}  // namespace exercises
