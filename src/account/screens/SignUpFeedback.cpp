#include "account/screens/SignUpFeedback.h"

#include "account/screens/SignUpManager.h"
#include "foundation/popups/PopUpPanel.h"

namespace account {
namespace {

const char* MessageOf(RegistrationFeedback feedback) {
    using enum RegistrationFeedback;
    switch (feedback) {
        case SignUpComplete: return "Popup_SignUpComplete";
        case AccountNotActivated: return "Popup_AccountNotVerified";
        case InvalidAccountInfo: return "Popup_InvalidAccountInfo";
        case EmailTaken: return "Popup_EmailTaken";
        case NoInternet: return "Popup_NoInternet";
        case ServerBusy: return "Popup_ServerBusyTryAgain";
    }
    return "";
}

}  // namespace

void SignUpFeedback::OnCreate() {
    instance = *this;
    signUpManager = Owner().Get<SignUpManager>();
}

void SignUpFeedback::SignUpCallback(Feedback feedback) {
    const bool succeeded = feedback == Feedback::SignUpComplete;
    if (succeeded) signUpManager->FinalizeSignUp();
    PopUpPanel::instance->ShowPopUp(MessageOf(feedback), !succeeded);
}

}  // namespace account
