#pragma once

#include <string>

#include "account/Prelude.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/panels/UIObject.h"

namespace account {

/// The login screen, with its login page and its page for a forgotten password. Each time it opens, it tries
/// the stored token.
class LoginManager : public Component {
public:
    Ref<Object> loginPanel;
    Ref<UIObject> resetPasswordPanel;
    Ref<InputField> emailField;
    Ref<InputField> passwordField;
    Ref<InputField> recoveryEmail;

    /// Returns to the login page, with nothing typed.
    void ResetFields();
    void LogIn();
    void ForgotPassword();

    std::string GetEmail() const { return emailField->Text(); }
    std::string GetPassword() const { return passwordField->Text(); }

private:
    void OnEnable() override;
};

}  // namespace account
