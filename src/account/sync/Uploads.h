#pragma once

#include "account/session/Profile.h"

/// Sends records to the server. Whatever goes wrong, a record stays pending for the next sync.
namespace account {

/// Does nothing for a record that is uploaded, on its way, of an unknown kind, or not the current user's.
Task UploadRecord(Profile& profile, std::shared_ptr<ExerciseRecord> record);
/// One after the other, and then it writes the database. It shows nothing, so that the caller's wait stays up
/// until the caller has an outcome to show in its place.
Task UploadPendingRecords(Profile& profile);

}  // namespace account
