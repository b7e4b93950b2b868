/*
 * Turns a request and the redirect it met into the next request, or into nothing when the move is
 * not allowed.
 */
#include "desktop/http/Redirects.h"

#include "formats/Url.h"

namespace desktop {

using platform::HttpRequest;
using platform::IsSameHeaderName;

std::optional<HttpRequest> Redirected(HttpRequest request, int status, const std::string& target) {
    const std::string origin = formats::UrlOrigin(target);
    const bool staysOnLoopback =
        formats::IsLoopbackAddress(request.url) && formats::IsLoopbackAddress(target);
    if (!origin.starts_with("https://") && !staysOnLoopback) return std::nullopt;

    const bool keepsMethod = status == 307 || status == 308 || request.method == "HEAD";
    if (!keepsMethod) {
        request.method = "GET";
        request.body.clear();
    }
    if (origin != formats::UrlOrigin(request.url)) {
        // The body may already be gone by now: a POST answered with 302 goes on to another origin
        // as a GET, while one answered with 307 stops here.
        if (!request.body.empty()) return std::nullopt;
        std::erase_if(request.headers,
                      [](const auto& header) { return !IsSameHeaderName(header.first, "User-Agent"); });
    }
    request.url = target;
    return request;
}

}  // namespace desktop
