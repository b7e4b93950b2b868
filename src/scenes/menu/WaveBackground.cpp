#include "scenes/menu/WaveBackground.h"

#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/PixelSnap.h"
#include "foundation/menu/MainBackground.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

/// The hills repeat after this width. Their drawings are opaque and a little wider, so no seam can open.
constexpr float PERIOD = 600;
/// Enough for a window three times as wide as it is high.
constexpr int COPIES = 5;

ScrollingObject Hills(Object& parent, const std::string& name, float speed) {
    ScrollingObject chain{.scrollingObjName = name, .graphicWidth = PERIOD, .scrollSpeed = speed};
    const Sprite sprite = LoadSprite("menu/" + name);
    for (int i = 0; i < COPIES; ++i) {
        chain.seamlessGraphics.emplace_back(parent.AddChild(name, [&](Object& copy) {
            copy.Transform().Place(anchor::BOTTOM_LEFT, sprite->Size(), {PERIOD * i, 0});
            copy.Transform().SetPivot(anchor::BOTTOM);
            copy.Transform().SetX(PERIOD * (i + 0.5f));
            copy.Add<PixelSnap>();
            copy.Add<Image>(sprite);
        }));
    }
    return chain;
}

}  // namespace

Object& BuildWaveBackground(Object& canvas) {
    canvas.AddChild("Night").Add<Box>(
        BoxStyle{.color = theme::backgroundTop, .fadeTo = theme::backgroundBottom});
    return canvas.AddChild("WaveBackground", [](Object& waves) {
        waves.Add<MainBackground>().scrollingObjects = {
            Hills(waves, "hills-far", 1.5f), Hills(waves, "hills-middle", 3), Hills(waves, "hills-near", 5)};
    });
}

}  // namespace scenes
