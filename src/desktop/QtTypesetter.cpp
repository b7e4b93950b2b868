/*
 * Makes a new `ShapedText` for each call and keeps none of them.
 */
#include "desktop/QtTypesetter.h"

#include "desktop/painting/ShapedText.h"

namespace desktop {

std::shared_ptr<const platform::TextLayout> QtTypesetter::Layout(const platform::TextBlock& block) {
    return std::make_shared<ShapedText>(block);
}

}  // namespace desktop
