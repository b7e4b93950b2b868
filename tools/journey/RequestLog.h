#pragma once

#include <string>

#include "standins/network/Network.h"

namespace journey {

/// A line of JSON for each request that has crossed the network.
std::string RequestLog(const standins::Network& network);

}  // namespace journey
