#pragma once

#include "engine/Basics.h"
#include "engine/ui/Layer.h"

namespace engine {

/// Draws the world's sprites around its object's position, upright, into a part of the screen. Screen points
/// are pixels from the bottom left corner, as `Input` gives them.
class Camera : public Layer {
public:
    static constexpr int BEHIND_THE_UI = -100;

    explicit Camera(int sortingOrder = BEHIND_THE_UI) : Layer(sortingOrder) {}

    /// The first enabled camera in the world that has `isMain`, or null. It is found from `OnCreate` on.
    static Camera* Main();

    bool isMain = true;
    /// Its part of the screen, as fractions from the bottom left corner.
    Rect viewport{0, 0, 1, 1};
    Color backgroundColor = BLACK;

    bool orthographic = true;
    /// Half the height of the orthographic view, in world units.
    float orthographicSize = 5;
    /// The world is flat, so perspective only settles how much of it is seen: this many degrees from bottom
    /// to top, from `distance` world units away.
    float fieldOfView = 60;
    float distance = 10;

    /// The viewport, in screen points.
    Rect PixelRect() const;
    /// The viewport's width over its height.
    float Aspect() const;
    /// In world units.
    float ViewHeight() const;

    Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Map(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Map(point); }

    void Draw(platform::DisplayList& frame) const override;

private:
    Affine ToScreen() const;
};

}  // namespace engine
