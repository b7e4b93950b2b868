/*
 * Carries calls from other threads over to the frame loop through a locked queue.
 */
#include "headset/link/CallbackReceiver.h"

namespace headset {

void CallbackReceiver::QueueInvoke(CallbackEvent call) {
    const std::scoped_lock lock(eventlock);
    events.push_back(std::move(call));
}

void CallbackReceiver::OnFrame() {
    if (SeparateThread()) return;
    while (const CallbackEvent call = TakeOldest()) call();
}

CallbackReceiver::CallbackEvent CallbackReceiver::TakeOldest() {
    const std::scoped_lock lock(eventlock);
    if (events.empty()) return nullptr;
    CallbackEvent oldest = std::move(events.front());
    events.pop_front();
    return oldest;
}

}  // namespace headset
