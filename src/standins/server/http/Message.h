#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Files.h"

namespace standins {

/// What the server reads of an HTTP request.
struct Request {
    /// The answer to a HEAD loses its body on the way out.
    std::string method;
    /// Decoded, without the first slash and the query.
    std::string path;
    std::string apiKey;
    std::string bearerToken;
    /// Of the query, and of a URL-encoded body.
    std::map<std::string, std::string> parameters;
    std::string body;

    std::string Parameter(const std::string& name) const {
        const auto found = parameters.find(name);
        return found == parameters.end() ? "" : found->second;
    }
};

struct Answer {
    enum class Delivery { Whole, Half, None };

    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    /// In place of the body: one read a part at a time as it goes out, so that no answer holds a copy of it.
    std::shared_ptr<const platform::ReadableFile> file;
    /// How much is sent before the connection closes.
    Delivery delivery = Delivery::Whole;
};

}  // namespace standins
