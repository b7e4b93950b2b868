#include "account/screens/TokenLoginLoadScreen.h"

#include "account/session/Profile.h"

namespace account {

void TokenLoginLoadScreen::OnCreate() {
    Profile::instance->OnTokenCheckDone.Add(*this, &TokenLoginLoadScreen::Hide);
    Owner().SetActive(!Profile::instance->isLoggedIn);
}

}  // namespace account
