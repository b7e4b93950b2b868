#pragma once

#include <vector>

#include "foundation/panels/UIObject.h"
#include "scenes/kit/Showcase.h"

namespace scenes {

struct Slides {
    Story cover;
    std::vector<Story> pages;
};

/// "How it works": a page that slides in over its parent, hidden at first.
UIObject& BuildSlideshow(Object& parent, const Slides& slides);

}  // namespace scenes
