#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/video/Cel.h"

namespace content::video {

/// A swing to and fro. Whole cycles keep a loop seamless.
struct Swing {
    float size = 0;
    int cycles = 1;
    /// In cycles.
    float phase = 0;
};

/// A smooth change that takes part of the clip. Its ends are shares of the clip's length.
struct Stretch {
    float from = 0;
    float to = 0;
};

/// How one layer moves over the length of its clip. Distances are in the drawing's units.
struct Motion {
    /// How many times it crosses the frame, to the right.
    int drift = 0;
    Swing sway;
    Swing bob;
    /// Its size is the opacity lost at the faintest.
    Swing breathe;
    /// How far down it goes, at a steady pace.
    float sink = 0;
    Stretch fadeIn;
    Stretch fadeOut;

    /// `progress` runs from 0 to 1. `frameWidth` is in pixels.
    Pose At(double progress, int frameWidth) const;
};

/// A clip made from the drawings in `assets/art/sceneries/layers/<name>/`, back to front by their names.
struct Animation {
    std::string name;
    int seconds;
    int framesPerSecond;
    /// By the layer's file name without ".svg". The other layers stand still.
    std::map<std::string, Motion> motions;
};

std::vector<Animation> Animations();

}  // namespace content::video
