#pragma once

#include "account/session/Profile.h"

namespace account {

/// Replaces the store's records with the server's and writes the database. Records that the answer cannot
/// speak for are kept; without a readable answer, or once the user has changed, nothing happens.
Task DownloadHistory(Profile& profile);

}  // namespace account
