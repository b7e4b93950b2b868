#pragma once

#include <string>

#include "engine/ui/graphics/Image.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// A drawing below `assets/art`, at a fixed size and centred in its parent. An empty name leaves it to code.
Image& Picture(Object& parent, const std::string& art, Vec2 size);
/// A white drawing of `assets/art/icons`, tinted.
Image& Icon(Object& parent, const std::string& icon, Color color = theme::text, float size = theme::iconSize);
/// An arc that keeps turning, for a wait of unknown length.
Object& Spinner(Object& parent, float size);
/// A bar across a column, for a wait of known length. Returns its fill, whose `fillAmount` starts at 0.
Image& ProgressBar(Object& parent);
/// The app's mark, name and motto, for a column.
void Logo(Object& parent);

}  // namespace scenes
