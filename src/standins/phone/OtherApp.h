#pragma once

#include <optional>

#include "platform/EventQueue.h"

namespace standins {

/// The store, the browser or the installer in front of the app, with a user who comes back after a moment.
class OtherApp {
public:
    static constexpr float VISIT_SECONDS = 1;

    explicit OtherApp(platform::EventQueue& events) : events(events) {}

    void Visit() {
        secondsLeft = VISIT_SECONDS;
        events.Post(platform::FocusEvent{.hasFocus = false});
    }

    void Advance(float seconds) {
        if (!secondsLeft || (*secondsLeft -= seconds) > 0) return;
        secondsLeft.reset();
        events.Post(platform::FocusEvent{.hasFocus = true});
    }

    /// Ends a visit with no return, as the end of the app does.
    void Dismiss() { secondsLeft.reset(); }

private:
    platform::EventQueue& events;
    std::optional<float> secondsLeft;
};

}  // namespace standins
