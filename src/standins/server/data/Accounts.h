#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "standins/server/Account.h"
#include "standins/server/data/Passwords.h"

namespace standins {

class Database;

/// Users, their passwords and their tokens. Addresses are kept trimmed and in lower case. What the rules
/// forbid throws `Refusal`. Passwords come hashed, and logins checked, by `Passwords`.
class Accounts {
public:
    /// The clock gives the year up to which birth years are taken.
    Accounts(Database& database, std::function<platform::DateTime()> clock)
        : database(database), clock(std::move(clock)) {}

    /// Gives the new id.
    int Create(const Account& account, const NewPassword& password);
    std::optional<Account> Find(const std::string& email);
    void Update(const Account& account);
    /// With the user's tokens and sessions.
    void Delete(int user);

    std::optional<StoredHashes> HashesOf(const std::string& email);
    /// Gives a new token. The check must hold for the hashes stored now.
    std::string LogIn(const LoginCheck& check);
    void LogOut(const std::string& token);
    Account OwnerOf(const std::string& token);
    void RevokeTokens(int user, const std::string& keptToken = "");

    /// Signs the user out everywhere else.
    void SetPassword(int user, const NewPassword& password, const std::string& keptToken = "");
    /// Anyone can ask for one, so it replaces the password only when it is used to log in.
    void SetTemporaryPassword(int user, const NewPassword& password);

private:
    void CheckDetails(const Account& account);
    void RequireFreeAddress(const Account& account);

    Database& database;
    const std::function<platform::DateTime()> clock;
};

}  // namespace standins
