#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order in which they travel.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// "GET", "POST" or "HEAD".
    std::string method = "GET";
    /// An https address, or an http address on loopback. Any other fails without an answer.
    std::string url;
    /// CR and LF are removed. A redirect to another host gets none of them but "User-Agent".
    HttpHeaders headers;
    std::string body;
    /// An answer whose body has more bytes fails.
    std::size_t sizeLimit = 128 << 20;
    /// For a caller that watches the progress itself: seconds without any, in place of the client's limit.
    std::optional<int> stallSeconds;
};

/// The last answer to a request. A redirect that is unsafe or endless is that answer, with an error.
struct HttpResponse {
    /// 0 when no whole answer came: no connection, a time-out, a body cut short or too large.
    int status = 0;
    /// Such as "HTTP/1.1 504 Gateway Timeout".
    std::string statusLine;
    HttpHeaders headers;
    std::string body;
    /// Empty only for a whole answer with a status below 400.
    std::string error;

    bool Succeeded() const { return HasAnswer() && error.empty(); }
    bool HasAnswer() const { return status != 0; }
    /// The case of the name does not matter.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A request under way. It changes only between frames, and dropping it abandons the request.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    virtual bool IsDone() const = 0;
    /// How much of the answer's body has come, from 0 to 1.
    virtual float Progress() const = 0;
    /// Empty until it is done.
    virtual const HttpResponse& Response() const = 0;
};

/// The device's HTTP client, for the main thread. Every request ends, if only by a time-out.
class Http {
public:
    virtual ~Http() = default;

    /// Never throws: a request that cannot be made is done by the next frame, with an error.
    [[nodiscard]] virtual std::unique_ptr<HttpExchange> Send(HttpRequest request) = 0;
};

/// Compares as HTTP does, whatever the case.
bool IsSameHeaderName(std::string_view one, std::string_view other);

}  // namespace platform
