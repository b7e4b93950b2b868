#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "standins/server/http/Arrived.h"
#include "standins/server/http/Message.h"
#include "standins/server/http/Unsent.h"

namespace standins {

constexpr std::size_t MAX_REQUEST_BYTES = 16 << 20;

using Responder = std::function<Answer(const Request&)>;

/// Answers a request that has come whole on a connected socket, and gives what is left to send of the answer.
/// No connection is kept alive.
std::unique_ptr<Unsent> ServeExchange(int socket, const Arrived& request, const Responder& respond);

}  // namespace standins
