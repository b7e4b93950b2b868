#pragma once

#include "account/session/Profile.h"

/// The two ways out of a session. Neither depends on what the server answers.
namespace account {

/// Keeps the user's folder, and with it any record that is still pending.
Task TryLogout(Profile& profile);
/// Without pop-ups, once the account is gone from the server. Removes the user's folder.
Task LogOutOfDeletedAccount(Profile& profile);

}  // namespace account
