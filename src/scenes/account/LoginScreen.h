#pragma once

#include "account/screens/UserAccountPanel.h"
#include "platform/BuildSettings.h"
#include "scenes/Prelude.h"

namespace scenes {

/// All that someone sees who is signed out: the login page and what it leads to, under the cover of the token
/// check. The switcher gets the pages.
void BuildLoginScreen(Object& canvas, UserAccountPanel& switcher, const platform::LegalLinks& links);

}  // namespace scenes
