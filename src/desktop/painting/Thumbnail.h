#pragma once

#include "platform/Canvas.h"
#include "platform/Pixels.h"

namespace desktop {

/// Paints a frame that was made for `frameSize` pixels into a picture of that shape, `width` pixels wide.
platform::Pixels PaintThumbnail(platform::DisplayList frame, platform::Vec2 frameSize, int width);

}  // namespace desktop
