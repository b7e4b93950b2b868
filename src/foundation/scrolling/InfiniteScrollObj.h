#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "foundation/Prelude.h"

namespace foundation {

/// One item of an `EndlessScroll`, which fills it and reuses it.
class InfiniteScrollObj : public Component {
public:
    /// On an object of its own, which is active only while the item rests in the middle.
    Ref<Label> description;
    Ref<Image> imageToUse;
    int imageNumber = 0;
};

}  // namespace foundation
