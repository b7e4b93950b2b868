#pragma once

#include <cstddef>
#include <functional>

#include "standins/server/http/Message.h"

namespace standins {

constexpr std::size_t MAX_REQUEST_BYTES = 16 << 20;

using Responder = std::function<Answer(const Request&)>;

/// Reads one request from a connected socket and answers it. No connection is kept alive.
void ServeExchange(int socket, const Responder& respond);

}  // namespace standins
