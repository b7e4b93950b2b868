#include "account/screens/LoginManager.h"

#include "account/session/Profile.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace account {

void LoginManager::OnEnable() {
    ResetFields();
    Start(Profile::instance->StartAutoLoginCheck());
}

void LoginManager::ResetFields() {
    if (const auto connections = KelviruneConnectionManager::instance)
        connections->AutoConnectEnabled = false;
    loginPanel->SetActive(true);
    resetPasswordPanel->SetActive(false);
    for (const Ref<InputField>& field : {emailField, passwordField, recoveryEmail}) field->SetText("");
}

void LoginManager::LogIn() {
    Profile::instance->Login(GetEmail(), GetPassword());
}

void LoginManager::ForgotPassword() {
    Start(Profile::instance->ResetPassword(recoveryEmail->Text()));
    LogDebug("Reset password initiated");
}

}  // namespace account
