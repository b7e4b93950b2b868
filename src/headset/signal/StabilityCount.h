#pragma once

namespace headset {

/// Judges one stage of the signal check from a sample a second: whether the signal has been good for long
/// enough, and when someone who does not get there is due some advice.
class StabilityCount {
public:
    /// In samples, but for `adviceLimit`, which is how often advice is given before the final one.
    struct Limits {
        int goodRun = 0;
        int firstWait = 0;
        int laterWait = 0;
        int adviceLimit = 0;
    };

    enum class Advice { None, Regular, Final };

    explicit StabilityCount(const Limits& limits) : limits(limits), waitLeft(limits.firstWait) {}

    bool IsStable() const { return stable; }

    Advice Sample(bool good) {
        if (!stable) --waitLeft;
        goodRun = good ? goodRun + 1 : 0;
        stable = goodRun >= limits.goodRun;
        return waitLeft > 0 ? Advice::None : Advise();
    }

private:
    Advice Advise() {
        goodRun = 0;
        stable = false;
        waitLeft = limits.laterWait;
        const bool isFinal = adviceGiven >= limits.adviceLimit;
        adviceGiven = isFinal ? 0 : adviceGiven + 1;
        return isFinal ? Advice::Final : Advice::Regular;
    }

    Limits limits;
    int waitLeft;
    int goodRun = 0;
    int adviceGiven = 0;
    bool stable = false;
};

}  // namespace headset
