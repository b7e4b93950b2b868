#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// A scene's palette, in which its screens look colours up by name.
class ColorManager : public Component {
public:
    enum class ColorEnum {
        Primary,
        Secondary,
        Containers,
        Highlight,
        Background,
        Background2,
        TextPrimary,
        TextSecondary,
        Overlay1,
        Overlay2,
        Connected,
        Connecting,
        NotConnected,
        Inactive,
        ValidSignal,
        InvalidSignal,
        OrvestaSideBar,
        Dropdown,
        Positive,
        Negative,
        CustomColor,
    };

    /// The newest palette.
    static inline Ref<ColorManager> instance;

    Color primary;
    Color secondary;
    Color highlight;
    Color disabled;
    Color containers;
    Color background;
    Color background2;
    Color textPrimary;
    Color textSecondary;
    Color overlay1;
    Color overlay2;
    Color connected;
    Color connecting;
    Color notConnected;
    Color inactive;
    Color validSignal;
    Color invalidSignal;
    Color orvestaSideBar;
    Color dropdown;
    Color positive;
    Color negative;

    /// A name without a colour of its own gives `primary`.
    Color GetColor(ColorEnum newColor) const;

private:
    void OnCreate() override { instance = *this; }
};

}  // namespace foundation
