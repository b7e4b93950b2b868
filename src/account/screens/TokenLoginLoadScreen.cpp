/*
 * Hides the cover on either of two profile events, the token check ending signed out or the move
 * to the main screen; someone already signed in starts without it.
 */
#include "account/screens/TokenLoginLoadScreen.h"

#include "account/session/Profile.h"
#include "foundation/popups/PopUpPanel.h"

namespace account {

void TokenLoginLoadScreen::OnCreate() {
    Profile& profile = *Profile::instance;
    profile.OnTokenCheckDone.Add(*this, [this] {
        if (!Profile::instance->isLoggedIn) return Hide();
        if (waiting && PopUpPanel::instance && PopUpPanel::instance->GetPopupStatus())
            waiting->SetActive(false);
    });
    profile.OnGoToMainScreen.Add(*this, &TokenLoginLoadScreen::Hide);
    Owner().SetActive(!profile.isLoggedIn);
}

}  // namespace account
