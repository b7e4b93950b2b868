#pragma once

#include "engine/Basics.h"
#include "engine/ui/Layer.h"

namespace engine {

/// The canvas of a 9:16 screen. A longer screen gives more height, a wider one more width.
inline constexpr Vec2 REFERENCE_CANVAS{405, 720};

float PixelsPerUnit();
Vec2 CanvasSize();
/// From canvas units, y upward, to the window's pixels, y downward.
Affine CanvasToPixels();

/// The top of a tree of UI. It keeps its rectangle on the whole screen, and lays out, draws and hit-tests
/// all that is below it. Canvases do not nest.
class UiCanvas : public Layer {
public:
    explicit UiCanvas(int sortingOrder = 0) : Layer(sortingOrder) {}

    void Draw(platform::DisplayList& frame) const override;
    void UpdateLayout() override;
    Object* HitTest(Vec2 point) const override;
    void Survey(Reach::Survey& survey) const override;

private:
    void OnCreate() override { FitScreen(); }

    void FitScreen();
};

}  // namespace engine
