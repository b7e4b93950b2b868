#pragma once

#include <optional>

#include "account/session/UserInfo.h"

namespace account {

/// Keeps the session between launches: the token in the device's protected storage, the rest as `Token.dat`
/// in the data folder. Nothing here throws; failures are logged.
class TokenFile {
public:
    static bool Exists();
    /// Creates the data folder when it is missing. False when the session could not be stored.
    static bool Save(const UserInfo& session);
    /// Nothing when the file is missing or unreadable, or when its token cannot be read: such a session stays
    /// stored, for a later launch. A token found inside the file moves to protected storage.
    static std::optional<UserInfo> Load();
    /// The file and the token.
    static void Delete();
};

}  // namespace account
