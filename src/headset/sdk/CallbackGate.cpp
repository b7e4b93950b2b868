/*
 * Admission and closing share one mutex, so a call is either counted before the gate closes, and
 * waited for, or turned away; the last visitor to leave wakes the destructor.
 */
#include "headset/sdk/CallbackGate.h"

namespace headset {

CallbackGate::~CallbackGate() {
    std::unique_lock lock(state->mutex);
    state->isOpen = false;
    state->emptied.wait(lock, [this] { return state->visitors == 0; });
}

CallbackGate::Visit::Visit(State& state) : state(state) {
    const std::scoped_lock lock(state.mutex);
    isAdmitted = state.isOpen;
    if (isAdmitted) ++state.visitors;
}

CallbackGate::Visit::~Visit() {
    if (!isAdmitted) return;
    const std::scoped_lock lock(state.mutex);
    if (--state.visitors == 0) state.emptied.notify_all();
}

}  // namespace headset
