#pragma once

#include "account/session/Profile.h"

/// The two ways into a session. `Profile` starts and holds them.
namespace account {

/// Ends at the moment the user is signed in: its time limit covers no more than that. It then has the profile
/// play the welcome.
Task TryLogin(Profile& profile, std::string email, std::string password);
/// Greets the user who has just signed in with the server, and checks the connection once more.
Task WelcomeOnline(Profile& profile);
/// Tells the user that a login was given up.
void ShowLoginTimeOut();

/// Restores the stored session: with the server's consent, or without when it cannot be reached.
Task TokenValidation(Profile& profile);

}  // namespace account
