/*
 * Switches a password field, its eye icon and an optional label together between masked and plain
 * text, all from one flag.
 */
#include "foundation/widgets/PasswordReveal.h"

#include "engine/ui/Utf8.h"

namespace foundation {
namespace {

std::string Masked(const std::string& text) {
    // N graphemes have N + 1 boundaries: "abc" gives four, so three asterisks.
    return std::string(GraphemeBoundaries(text).size() - 1, '*');
}

}  // namespace

void PasswordReveal::TogglePasswordDisplay() {
    isRevealingPassword = !isRevealingPassword;
    passwordField->SetContentType(isRevealingPassword ? ContentType::Standard : ContentType::Password);
    eyeImage->sprite = isRevealingPassword ? spriteHide : spriteReveal;
    if (!passwordDisplayText) return;

    const std::string& password = passwordField->Text();
    passwordDisplayText->SetText(isRevealingPassword ? password : Masked(password));
}

void PasswordReveal::OnEnable() {
    // Toggling a revealed password masks it again.
    if (isRevealingPassword) TogglePasswordDisplay();
}

}  // namespace foundation
