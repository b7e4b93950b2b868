#pragma once

#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/Sprite.h"
#include "exercises/Prelude.h"

namespace exercises {

/// Takes a blurred picture of its scene, up to and including its own canvas.
class BlurEffect : public Component {
public:
    /// Keeps its object, with all below it, out of the picture.
    class Foreground : public Component, public PaintEffect {
    public:
        void Apply(Painter& painter) const override { painter.Fade(leftOut ? 0 : 1); }

    private:
        friend BlurEffect;
        bool leftOut = false;
    };

    /// `blurSize` is in pixels of the picture, which is about a tenth as wide as a phone's screen.
    Sprite Render(int blurSize) const;
};

}  // namespace exercises
