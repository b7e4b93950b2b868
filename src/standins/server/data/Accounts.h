#pragma once

#include <optional>
#include <string>

#include "standins/server/Account.h"

namespace standins {

class Database;

/// Users, their passwords and their tokens. Addresses are kept trimmed and in lower case. What the rules
/// forbid throws `Refusal`.
class Accounts {
public:
    Accounts(Database& database, bool hashesCheaply) : database(database), hashesCheaply(hashesCheaply) {}

    /// Gives the new id.
    int Create(const Account& account, const std::string& password);
    std::optional<Account> Find(const std::string& email);
    void Update(const Account& account);
    /// With the user's tokens and sessions.
    void Delete(int user);

    /// Gives a new token.
    std::string LogIn(const std::string& email, const std::string& password);
    void LogOut(const std::string& token);
    Account OwnerOf(const std::string& token);
    void RevokeTokens(int user, const std::string& keptToken = "");

    /// Signs the user out everywhere else.
    void SetPassword(int user, const std::string& password, const std::string& keptToken = "");
    /// Anyone can ask for one, so it replaces the password only when it is used to log in.
    std::string IssueTemporaryPassword(int user);

private:
    bool Matches(const char* hashQuery, int user, const std::string& password);
    void RequireFreeAddress(const Account& account);

    Database& database;
    const bool hashesCheaply;
};

}  // namespace standins
