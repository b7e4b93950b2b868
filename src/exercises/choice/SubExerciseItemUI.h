#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "exercises/Prelude.h"

namespace exercises {

/// The parts of one card in a `SubExerciseSelectionPanel`, which fills them in.
class SubExerciseItemUI : public Component {
public:
    Ref<Label> title;
    Ref<Label> description;
    Ref<Image> image;
    Ref<Button> button;
    Ref<Object> comingSoonGraphic;
};

}  // namespace exercises
