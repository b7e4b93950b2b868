#pragma once

#include "account/session/Profile.h"

namespace account {

/// Makes `user` the profile's session, and in the same step puts that user's database in the store, so that
/// no task ever sees one user's token with another's records. The records of the user before are written
/// first. An empty `user` leaves an empty store.
void SwitchSession(Profile& profile, UserInfo user);

/// Into the profile of the store's record set; nothing is written.
void CopyToStore(const UserInfo& user);

/// Removes the logged-in user's folder, records and stored session from the phone.
void EraseUserData();

}  // namespace account
