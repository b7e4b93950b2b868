/*
 * Copies the theme's colours into a ColorManager on a new child of the scene, where several names
 * often share one colour.
 */
#include "scenes/kit/Palette.h"

#include "foundation/palettes/ColorManager.h"
#include "scenes/kit/Theme.h"

namespace scenes {

void BuildPalette(Object& scene) {
    auto& palette = scene.AddChild("Colors").Add<ColorManager>();
    palette.primary = palette.highlight = theme::accent;
    palette.secondary = theme::workload;
    palette.disabled = theme::outline;
    palette.containers = palette.dropdown = palette.orvestaSideBar = theme::card;
    palette.background = theme::backgroundTop;
    palette.background2 = theme::backgroundBottom;
    palette.textPrimary = theme::text;
    palette.textSecondary = palette.overlay1 = palette.inactive = theme::softText;
    // The one entry that is altered on the way: the same soft text colour as overlay1, with an
    // alpha of 0.8.
    palette.overlay2 = theme::softText.WithAlpha(0.8f);
    palette.connected = palette.validSignal = palette.positive = theme::green;
    palette.connecting = theme::yellow;
    // A missing connection is orange, since red is kept for invalid signals and negative values.
    palette.notConnected = theme::orange;
    palette.invalidSignal = palette.negative = theme::red;
}

}  // namespace scenes
