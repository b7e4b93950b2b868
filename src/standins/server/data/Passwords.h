#pragma once

#include <functional>
#include <optional>
#include <string>

namespace standins {

/// A password that a request sets, with its hash.
struct NewPassword {
    std::string text;
    std::string hash;
};

/// The hashes that an address has stored. An argon2id hash has a salt of its own, so an equal one stands for
/// the same password set at the same time.
struct StoredHashes {
    int user = 0;
    std::string password;
    /// Empty without one.
    std::string temporary;
};

/// What a login's password was found to match among the hashes stored when it began.
struct LoginCheck {
    std::string email;
    int user = 0;
    /// Empty when the password matched neither.
    std::string matched;
    bool isTemporary = false;
    /// For a temporary password: the usual one that it becomes.
    std::optional<NewPassword> replacement;

    bool IsMatch() const { return !matched.empty(); }
    /// Whether the hash that it matched is still stored. A refusal changes nothing, so it always holds.
    bool HoldsFor(const std::optional<StoredHashes>& now) const;
};

/// Hashes and checks passwords. Each takes about 95 ms, so the server does it before it takes its lock, and
/// `Accounts` stores what was found here, or acts on it.
class Passwords {
public:
    /// `beforeEach` is for tests, which may hold a hash there.
    Passwords(bool hashesCheaply, std::function<void()> beforeEach)
        : hashesCheaply(hashesCheaply), beforeEach(std::move(beforeEach)) {}

    NewPassword Hash(std::string password) const;
    /// A random one, for a reset.
    NewPassword Temporary() const;
    LoginCheck Check(const std::string& email, const std::string& password,
                     const std::optional<StoredHashes>& stored) const;

private:
    bool Matches(const std::string& password, const std::string& hash) const;

    const bool hashesCheaply;
    const std::function<void()> beforeEach;
};

}  // namespace standins
