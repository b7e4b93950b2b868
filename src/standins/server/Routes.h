#pragma once

#include <functional>
#include <optional>

#include "standins/server/Steering.h"
#include "standins/server/data/Accounts.h"
#include "standins/server/data/Outbox.h"
#include "standins/server/data/Passwords.h"

namespace standins {

class Sessions;

/// What a request's passwords come to, worked out before the server's lock is taken.
struct Hashes {
    /// Of the `password` that a sign-up or an update sets.
    std::optional<NewPassword> password;
    /// A reset's.
    std::optional<NewPassword> temporary;
    std::optional<LoginCheck> login;
};

/// What the endpoints work with.
struct Services {
    const std::string& apiKey;
    const Steering& steering;
    Accounts& accounts;
    Sessions& sessions;
    Outbox& outbox;
    /// Those that `HashFor` gave for the request.
    const Hashes& hashes;
};

/// Reads, under the lock, what an address has stored.
using StoredHashesOf = std::function<std::optional<StoredHashes>(const std::string& email)>;

/// Hashes and checks the passwords that the request's endpoint will need, and none for a request that `Route`
/// refuses before it runs the endpoint.
Hashes HashFor(const Request& request, const std::string& apiKey, const Passwords& passwords,
               const StoredHashesOf& storedHashesOf);

/// Finds the request's endpoint, checks the key and the token that it needs, and runs it. Throws `Refusal`.
Answer Route(const Request& request, const Services& services);

}  // namespace standins
