/*
 * Turns a share of a clip's length into the place and opacity of a layer, and holds the table of
 * clips with the motions of their layers. Motion::At adds a steady movement to sine swings in
 * drawing units and scales the sum to pixels at the end. It keeps no state, so frames can be asked
 * for in any order.
 */
#include "content/video/Animations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::video {
namespace {

constexpr double DRAWING_WIDTH = 405;

/// From -1 to 1.
double Wave(const Swing& swing, double progress) {
    return std::sin(2 * std::numbers::pi * (swing.cycles * progress + swing.phase));
}

/// From 0 before the stretch to 1 after it, or `unset` when there is none.
double Ramp(const Stretch& stretch, double progress, double unset) {
    if (stretch.to <= stretch.from) return unset;
    const double t = std::clamp((progress - stretch.from) / (stretch.to - stretch.from), 0.0, 1.0);
    // Smoothstep is level at both ends, so a fade starts and stops without a jerk. A quarter of
    // the way in gives 0.0625 * 2.5, or about 0.16.
    return t * t * (3 - 2 * t);
}

}  // namespace

Pose Motion::At(double progress, int frameWidth) const {
    // A drift of 1 ends one whole frame width to the right, where wrapping puts the layer back at
    // its start.
    const double x = drift * DRAWING_WIDTH * progress + sway.size * Wave(sway, progress);
    const double y = sink * progress + bob.size * Wave(bob, progress);
    // Stays between 1 and 1 - size, so a size of 0.5 swings from full to half opacity.
    const double breath = 1 - breathe.size * (1 + Wave(breathe, progress)) / 2;
    const double scale = frameWidth / DRAWING_WIDTH;
    // The defaults of 1 and 0 turn a missing fade into a factor of 1.
    return {
        .offset = {x * scale, y * scale},
        .opacity = static_cast<float>(breath * Ramp(fadeIn, progress, 1) * (1 - Ramp(fadeOut, progress, 0)))};
}

// A motion's name must match a drawing's file, or rendering the clip throws.
std::vector<Animation> Animations() {
    return {
        {.name = "beach",
         .seconds = 60,
         .framesPerSecond = 10,
         .motions = {{"02-clouds-drift", {.drift = 1}},
                     {"04-glitter-drift", {.sway = {14, 4}, .bob = {1.5, 8, 0.3}, .breathe = {0.5, 12}}},
                     {"05-surf-drift", {.drift = -1, .bob = {7, 8}}}}},
        {.name = "sky",
         .seconds = 60,
         .framesPerSecond = 10,
         .motions = {{"02-wisps-drift", {.drift = 1, .breathe = {0.5, 5}}},
                     {"03-far-clouds-drift", {.sway = {10, 1}}},
                     {"04-balloons", {.sway = {9, 2}, .bob = {8, 5}}},
                     {"05-clouds-drift", {.sway = {32, 1}, .bob = {2, 4}}},
                     {"06-near-clouds-drift", {.drift = 1, .bob = {3, 4, 0.25}}}}},
        {.name = "sunset",
         .seconds = 60,
         .framesPerSecond = 5,
         .motions = {{"02-sun", {.sink = 100, .fadeOut = {0.8, 1}}},
                     {"03-clouds-drift", {.drift = 1}},
                     {"05-reflection", {.sway = {2.5, 20}, .fadeOut = {0.3, 0.85}}},
                     {"06-ripples-drift", {.drift = -1, .bob = {1.5, 15}}},
                     {"08-night", {.fadeIn = {0.3, 1}}}}},
    };
}

}  // namespace content::video
