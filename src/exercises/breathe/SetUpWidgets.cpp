/*
 * Three independent widgets: a countdown bar that removes itself when its timer ends, and two
 * labels that step round a list at each tap and show the entry they reach.
 */
#include "exercises/breathe/SetUpWidgets.h"

namespace exercises {

void BufferTimerScript::OnStart() {
    timer = std::make_unique<TimerClass>(bufferTime, *this);
    timer->assignTextField(bufferText, std::make_shared<const std::vector<formatOrder>>(
                                           std::vector{formatOrder{'%', 60, "0", false}}));
    timer->assignTimerDelegate(
        [this] {
            // The label is let go first, so the timer has no text field left to write to once the
            // bar is destroyed.
            timer->assignTextField(bufferText, {});
            obj_bufferBar->Destroy();
        },
        bufferTime, true);
    timer->startTimer(false);
}

void DrinkSelectionPanel::changeDrink() {
    if (drink.empty()) return;
    // Wraps to the first name after the last; the check above keeps an empty list from a division
    // by zero.
    drinkSubScript = (drinkSubScript + 1) % drink.size();
    Show();
}

void DrinkSelectionPanel::Show() {
    if (drinkSubScript < drink.size()) drinkText->SetText(drink[drinkSubScript].imageDescription);
}

void DurationSelectionPanel::changeTime() {
    if (timeToShow.empty()) return;
    timeSubscript = (timeSubscript + 1) % timeToShow.size();
    Show();
}

void DurationSelectionPanel::Show() {
    // The check matters at the start, when Show() runs on a list that may be empty.
    if (timeSubscript < timeToShow.size()) timeText->SetText(timeToShow[timeSubscript] + " Min");
}

}  // namespace exercises
