#include "standins/server/data/Passwords.h"

#include "standins/server/data/Secrets.h"

namespace standins {
namespace {

constexpr std::size_t TEMPORARY_PASSWORD_LENGTH = 12;

}  // namespace

bool LoginCheck::HoldsFor(const std::optional<StoredHashes>& now) const {
    if (!IsMatch()) return true;
    return now && now->user == user && (isTemporary ? now->temporary : now->password) == matched;
}

NewPassword Passwords::Hash(std::string password) const {
    if (beforeEach) beforeEach();
    std::string hash = HashPassword(password, hashesCheaply);
    return {std::move(password), std::move(hash)};
}

NewPassword Passwords::Temporary() const {
    return Hash(RandomText(TEMPORARY_PASSWORD_LENGTH));
}

LoginCheck Passwords::Check(const std::string& email, const std::string& password,
                            const std::optional<StoredHashes>& stored) const {
    LoginCheck check{.email = email};
    if (!stored) return check;
    check.user = stored->user;
    if (Matches(password, stored->password)) {
        check.matched = stored->password;
    } else if (Matches(password, stored->temporary)) {
        check.matched = stored->temporary;
        check.isTemporary = true;
        check.replacement = Hash(password);
    }
    return check;
}

bool Passwords::Matches(const std::string& password, const std::string& hash) const {
    if (hash.empty()) return false;
    if (beforeEach) beforeEach();
    return MatchesHash(password, hash);
}

}  // namespace standins
