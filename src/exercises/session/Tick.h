#pragma once

namespace exercises {

/// Falls due once in every period of the time that it is fed, and at most once a frame: what a long frame
/// leaves over is carried into the next. A pause is simply not fed to it.
class Tick {
public:
    explicit Tick(float periodSeconds = 1) : period(periodSeconds) {}

    /// True when a period has passed.
    bool Advance(float seconds);

private:
    float period;
    float elapsed = 0;
};

}  // namespace exercises
