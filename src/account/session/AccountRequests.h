#pragma once

#include "account/server/RequestBodies.h"
#include "account/session/Profile.h"

/// The requests that change an account on the server. Each probes first, and tells the user how it ended.
namespace account {

Task RequestRegistration(Profile& profile, AccountDetails details,
                         std::function<void(RegistrationFeedback)> feedback);
/// Nothing changes on the phone until the server has agreed. The outcome is shown for `delayTime` seconds.
Task RequestUpdate(Profile& profile, AccountDetails details, float delayTime);
Task RequestPasswordReset(Profile& profile, std::string recoveryEmail);
Task RequestDeletion(Profile& profile);

}  // namespace account
