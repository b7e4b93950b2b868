#pragma once

#include "standins/server/Steering.h"
#include "standins/server/data/Accounts.h"
#include "standins/server/data/Outbox.h"

namespace standins {

class Sessions;

/// What the endpoints work with.
struct Services {
    const std::string& apiKey;
    const Steering& steering;
    Accounts& accounts;
    Sessions& sessions;
    Outbox& outbox;
};

/// Finds the request's endpoint, checks the key and the token that it needs, and runs it. Throws `Refusal`.
Answer Route(const Request& request, const Services& services);

}  // namespace standins
