#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Log.h"
#include "platform/Platform.h"

/// The platform's words that every layer from here up speaks.
namespace engine {

using platform::Affine;
using platform::Color;
using platform::Rect;
using platform::Vec2;

using platform::BLACK;
using platform::TRANSPARENT;
using platform::WHITE;

using platform::LogDebug;
using platform::LogError;
using platform::LogWarning;

/// The device that the running engine stands on.
platform::Platform& Device();

/// Ends the app at the end of this frame.
void Quit();

}  // namespace engine
