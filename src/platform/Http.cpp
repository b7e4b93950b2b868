/*
 * Finds response headers by name, folding the case of ASCII letters only.
 */
#include "platform/Http.h"

#include <algorithm>

namespace platform {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins; later headers with the same name are not returned.
        if (IsSameHeaderName(key, name)) return value;
    }
    return std::nullopt;
}

bool IsSameHeaderName(std::string_view one, std::string_view other) {
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
    };
    return std::ranges::equal(one, other, {}, lower, lower);
}

}  // namespace platform
