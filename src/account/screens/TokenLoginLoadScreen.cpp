#include "account/screens/TokenLoginLoadScreen.h"

#include "account/session/Profile.h"

namespace account {

void TokenLoginLoadScreen::OnCreate() {
    Profile& profile = *Profile::instance;
    profile.OnTokenCheckDone.Add(*this, [this] {
        if (!Profile::instance->isLoggedIn) Hide();
    });
    profile.OnGoToMainScreen.Add(*this, &TokenLoginLoadScreen::Hide);
    Owner().SetActive(!profile.isLoggedIn);
}

}  // namespace account
