#pragma once

#include "engine/ui/graphics/AlphaGroup.h"
#include "exercises/Prelude.h"

namespace exercises {

/// Fades a remark in over a second, holds it for three, fades it out and hides it.
Task ShowRemark(Ref<AlphaGroup> remark);

}  // namespace exercises
