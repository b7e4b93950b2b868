#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Label.h"

namespace journey {

/// An active object that is not faded out, as a person would find it. Good for one frame.
struct Sight {
    engine::Object* object = nullptr;
    /// What the masks and the screen's edges leave of it, in canvas units.
    engine::Rect area;
    float opacity = 1;
    /// It, or something below it, draws or takes touches on the screen, and no opaque box lies over that.
    bool isVisible = false;
};

/// From back to front.
std::vector<Sight> SurveyScreen();

/// The visible labels that have a text, of the whole screen or from one object down.
std::vector<const engine::Label*> VisibleLabels(const engine::Object* within = nullptr);

}  // namespace journey
