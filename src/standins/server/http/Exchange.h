#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "standins/server/http/Message.h"

namespace standins {

constexpr std::size_t MAX_REQUEST_BYTES = 16 << 20;

using Responder = std::function<Answer(const Request&)>;

/// Answers a request that has come whole on a connected socket. No connection is kept alive.
void ServeExchange(int socket, std::string_view request, const Responder& respond);

}  // namespace standins
