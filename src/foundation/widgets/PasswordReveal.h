#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/Prelude.h"

namespace foundation {

/// The eye of a password field. A panel always opens with the password masked.
class PasswordReveal : public Component {
public:
    Ref<InputField> passwordField;
    /// Optional: a label apart from the field's own, which the field masks by itself.
    Ref<Label> passwordDisplayText;
    Ref<Image> eyeImage;
    /// Shown while the password is masked.
    Sprite spriteReveal;
    Sprite spriteHide;

    void TogglePasswordDisplay();

private:
    void OnEnable() override;

    bool isRevealingPassword = false;
};

}  // namespace foundation
