/*
 * Turns a colour name into the matching field of the palette. The colour is returned as a copy, so
 * a caller has to ask again to see a later change to the palette.
 */
#include "foundation/palettes/ColorManager.h"

namespace foundation {

// The `disabled` field has no name in the enum, so it cannot be had through this lookup.
Color ColorManager::GetColor(ColorEnum newColor) const {
    switch (newColor) {
        case ColorEnum::Secondary: return secondary;
        case ColorEnum::Containers: return containers;
        case ColorEnum::Highlight: return highlight;
        case ColorEnum::Background: return background;
        case ColorEnum::Background2: return background2;
        case ColorEnum::TextPrimary: return textPrimary;
        case ColorEnum::TextSecondary: return textSecondary;
        case ColorEnum::Overlay1: return overlay1;
        case ColorEnum::Overlay2: return overlay2;
        case ColorEnum::Connected: return connected;
        case ColorEnum::Connecting: return connecting;
        case ColorEnum::NotConnected: return notConnected;
        case ColorEnum::Inactive: return inactive;
        case ColorEnum::ValidSignal: return validSignal;
        case ColorEnum::InvalidSignal: return invalidSignal;
        case ColorEnum::OrvestaSideBar: return orvestaSideBar;
        case ColorEnum::Dropdown: return dropdown;
        case ColorEnum::Positive: return positive;
        case ColorEnum::Negative: return negative;
        // `Primary` and `CustomColor` both end here. So would a new name added to the enum without
        // a case, and the `default` can keep the compiler from warning about it.
        default: return primary;
    }
}

}  // namespace foundation
