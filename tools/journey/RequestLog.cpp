/*
 * Writes the network's records as JSON, one object to a line, with its fields in the order given
 * here.
 */
#include "journey/RequestLog.h"

#include <nlohmann/json.hpp>

namespace journey {

std::string RequestLog(const standins::Network& network) {
    using Json = nlohmann::ordered_json;
    std::string lines;
    for (const auto& [request, path, status] : network.Records()) {
        Json headers = Json::object();
        for (const auto& [name, value] : request.headers) headers[name] = value;
        const Json line{{"method", request.method},
                        {"path", path},
                        {"headers", headers},
                        {"body", request.body},
                        {"status", status}};
        // Line breaks in a body are escaped, so a record stays on one line. Bytes that are not
        // UTF-8 are replaced, where dump would otherwise throw.
        lines += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    }
    return lines;
}

}  // namespace journey
