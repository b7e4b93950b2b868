#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Pixels.h"

namespace platform {

/// Something a canvas can draw at any size. It never changes.
class Picture {
public:
    virtual ~Picture() = default;
    /// The size it was made at, in its own pixels.
    virtual Vec2 Size() const = 0;
};

class Pictures {
public:
    virtual ~Pictures() = default;

    /// The drawing `assets/art/<name>.svg`; the same object for the same name. Throws when there is none.
    virtual std::shared_ptr<const Picture> Load(const std::string& name) = 0;
    /// Shares the pixels, and is cheap enough to make for every frame of a moving picture.
    virtual std::shared_ptr<const Picture> FromPixels(std::shared_ptr<const Pixels> pixels) = 0;
};

}  // namespace platform
