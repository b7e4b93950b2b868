#pragma once

#include "engine/ui/graphics/Label.h"
#include "foundation/Prelude.h"

namespace foundation {

/// One button of the tab bar, beside a `Button` and an `AlphaGroup`. Its place among its siblings is the
/// number of the panel that it opens.
class MainMenuBottomButtonHelper : public Component {
public:
    Ref<Graphic> iconImage;
    Ref<Label> iconText;
    Color defaultColor = WHITE;
    Color enabledColor = WHITE;

    /// Styles it for the panel with this number. The selected tab takes no taps.
    void SetActiveBottomButton(int index);

private:
    void OnCreate() override;
};

}  // namespace foundation
