#pragma once

#include <string>

#include "engine/world/SpriteRenderer.h"
#include "scenes/Prelude.h"

namespace scenes {

/// How a drawing lies in the world.
struct SpriteLook {
    /// The drawing's own pixels in a world unit.
    float pixelsPerUnit = 100;
    int sortingOrder = 0;
};

/// A drawing of `assets/art` on a new object of the world, at a place in its parent. An empty name leaves the
/// sprite to code.
inline SpriteRenderer& WorldSprite(Object& parent, std::string name, const std::string& art, SpriteLook look,
                                   Vec2 position = {0, 0}) {
    Object& object = parent.AddChild(std::move(name));
    object.Transform().SetPosition(position);
    auto& renderer = object.Add<SpriteRenderer>(art.empty() ? Sprite() : LoadSprite(art), look.sortingOrder);
    renderer.pixelsPerUnit = look.pixelsPerUnit;
    return renderer;
}

}  // namespace scenes
