#pragma once

#include "foundation/scrolling/PageIndicator.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// Pages to swipe through, in the room that is left in a column, above a row with their bullets and the
/// buttons "Previous" and "Next". Each child that `pages` adds is a page.
PageIndicator& PageView(Object& column, const Blueprint& pages);

}  // namespace scenes
