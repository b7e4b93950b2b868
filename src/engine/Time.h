#pragma once

#include <cstdint>

namespace engine {

inline constexpr float FIXED_STEP = 0.02f;

/// The engine's clocks, in seconds. Game time is real time multiplied by the time scale.
struct FrameClock {
    std::uint64_t frame = 0;
    float timeScale = 1;
    float frameTime = 0;
    float unscaledFrameTime = 0;
    double gameTime = 0;
    double realTime = 0;
    /// The game time of the latest fixed step. A frame's steps catch up with `gameTime` after its input is
    /// read.
    double fixedTime = 0;
    bool inFixedStep = false;

    /// The game time that the running code stands for: its fixed step's, or else the frame's.
    double Now() const { return inFixedStep ? fixedTime : gameTime; }

    void Advance(float seconds) {
        ++frame;
        unscaledFrameTime = seconds;
        frameTime = seconds * timeScale;
        gameTime += frameTime;
        realTime += seconds;
    }
};

const FrameClock& Time();
/// Takes effect with the next frame. At 0, game time and the fixed steps stand still.
void SetTimeScale(float scale);

inline float FrameTime() {
    return Time().frameTime;
}

inline float UnscaledFrameTime() {
    return Time().unscaledFrameTime;
}

}  // namespace engine
