#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "desktop/sound/Frame.h"

namespace desktop {

class Voice;

/// Adds up the voices. `Add` is safe on any thread; the rest is for whoever draws the mix.
class Mixer {
public:
    void Add(std::shared_ptr<Voice> voice);
    /// Fills `mix` with what comes next.
    void Render(std::span<Frame> mix);
    /// Lets time pass that nobody hears, at next to no cost.
    void Skip(double seconds);

private:
    using Voices = std::vector<std::shared_ptr<Voice>>;

    Voices TakeNewcomers();
    void DropEnded();

    std::mutex mutex;
    Voices newcomers;
    Voices voices;
};

}  // namespace desktop
