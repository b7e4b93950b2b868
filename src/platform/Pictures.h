#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"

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
};

}  // namespace platform
