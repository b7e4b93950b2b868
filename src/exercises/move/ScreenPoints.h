#pragma once

#include "engine/ui/UiCanvas.h"
#include "platform/Window.h"

namespace exercises {

/// From a screen point, in pixels from the bottom left as the input and the cameras give them, to the canvas.
inline engine::Vec2 ScreenToCanvas(engine::Vec2 pixels) {
    const engine::Vec2 window = engine::Device().window.Size();
    return engine::CanvasToPixels().Inverse().Map(engine::Vec2{pixels.x, window.y - pixels.y});
}

}  // namespace exercises
