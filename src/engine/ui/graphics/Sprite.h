#pragma once

#include <memory>
#include <string>

#include "engine/Basics.h"
#include "platform/Pictures.h"

namespace engine {

/// A picture, or none.
using Sprite = std::shared_ptr<const platform::Picture>;

/// The drawing `assets/art/<name>.svg`.
inline Sprite LoadSprite(const std::string& name) {
    return Device().pictures.Load(name);
}

}  // namespace engine
