/*
 * Draws the running layers up to the component's own into a display list, has the window shrink it
 * to a small picture, blurs that and returns it as a sprite. Render relies on a Layer being found
 * from its owner upwards.
 */
#include "exercises/session/BlurEffect.h"

#include <algorithm>

#include "engine/scene/SceneDirector.h"
#include "engine/ui/Layer.h"
#include "platform/Blur.h"
#include "platform/Window.h"

namespace exercises {
namespace {

constexpr int PICTURE_WIDTH = 108;

/// The running layers up to `top`, back to front.
std::vector<const Layer*> LayersUpTo(const Layer& top, const std::vector<Object*>& objects) {
    std::vector<const Layer*> layers;
    for (const Object* object : objects) {
        const auto* layer = object->Find<Layer>();
        if (layer && layer->IsRunning() && layer->sortingOrder <= top.sortingOrder) layers.push_back(layer);
    }
    // Stable, so that layers of equal order keep the sequence in which the scene tree lists them.
    std::ranges::stable_sort(layers, {}, &Layer::sortingOrder);
    return layers;
}

}  // namespace

Sprite BlurEffect::Render(int blurSize) const {
    const std::vector<Object*> objects = Scenes().Root().Subtree();
    const auto leaveForegroundOut = [&](bool leftOut) {
        for (const Object* object : objects) {
            if (auto* foreground = object->Find<Foreground>()) foreground->leftOut = leftOut;
        }
    };

    platform::DisplayList background;
    // The flag has to be set while the layers draw, because Foreground::Apply reads it, and
    // cleared afterwards so that those objects show again.
    leaveForegroundOut(true);
    for (const Layer* layer : LayersUpTo(*Owner().FindAbove<Layer>(), objects)) layer->Draw(background);
    leaveForegroundOut(false);

    auto pixels = std::make_shared<platform::Pixels>(Device().window.Thumbnail(background, PICTURE_WIDTH));
    platform::Blur(*pixels, blurSize);
    return Device().pictures.FromPixels(std::move(pixels));
}

}  // namespace exercises
