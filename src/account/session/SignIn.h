#pragma once

#include "account/session/Profile.h"

/// The two ways into a session. `Profile` starts and holds them.
namespace account {

Task TryLogin(Profile& profile, std::string email, std::string password);
/// Tells the user that a login was given up.
void ShowLoginTimeOut();

/// Restores the stored session: with the server's consent, or without when it cannot be reached.
Task TokenValidation(Profile& profile);

}  // namespace account
