/*
 * Percent-encodes text and picks addresses apart. UrlOrigin does the checking for the rest: it
 * gives an empty string for an address it does not accept, and UrlPath and the loopback and secure
 * checks build on that result. A refused address therefore counts as neither loopback nor secure.
 */
#include "formats/Url.h"

#include <algorithm>

#include <fmt/core.h>

#include "formats/Text.h"

namespace formats {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view SEPARATOR = "://";

bool IsMadeOf(std::string_view text, std::string_view alphabet) {
    return !text.empty() && text.find_first_not_of(alphabet) == text.npos;
}

/// Empty when the authority is not a host with an optional port.
std::string_view HostOf(std::string_view authority) {
    // The last colon starts a port only if nothing but digits follows. In "[::1]" it is followed
    // by "1]", so it stays part of the host. A user name is refused below, since "@" is not in
    // UNRESERVED.
    const std::size_t colon = authority.rfind(':');
    const bool hasPort = colon != authority.npos && IsMadeOf(authority.substr(colon + 1), DIGITS);
    const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
    const bool isIpv6 = host.starts_with('[') && host.ends_with(']') &&
                        IsMadeOf(host.substr(1, host.size() - 2), "0123456789abcdefABCDEF:.");
    return isIpv6 || IsMadeOf(host, UNRESERVED) ? host : "";
}

bool IsOctet(const std::string& text) {
    // The length comes before std::stoi, which would throw on a number too large for an int. "0"
    // passes but "01" does not.
    return IsMadeOf(text, DIGITS) && text.size() <= 3 && std::stoi(text) <= 255 &&
           (text == "0" || text.front() != '0');
}

}  // namespace

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != UNRESERVED.npos)
            escaped += byte;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

std::string UrlOrigin(std::string_view url) {
    const std::size_t schemeEnd = url.find(SEPARATOR);
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    if (schemeEnd == url.npos || std::ranges::any_of(url, isControl)) return "";
    const std::size_t hostStart = schemeEnd + SEPARATOR.size();
    const std::string_view written = url.substr(0, url.find_first_of("/?#", hostStart));
    if (HostOf(written.substr(hostStart)).empty()) return "";
    const std::string origin = ToLower(written);
    return origin.starts_with("https://") || origin.starts_with("http://") ? origin : "";
}

std::string UrlPath(std::string_view url) {
    // Relies on the origin being as long as the text it was taken from. Without an origin, the
    // whole input comes back.
    return std::string(url.substr(UrlOrigin(url).size()));
}

bool IsLoopbackAddress(std::string_view url) {
    const std::string origin = UrlOrigin(url);
    if (origin.empty()) return false;
    const std::string_view host =
        HostOf(std::string_view(origin).substr(origin.find(SEPARATOR) + SEPARATOR.size()));
    const std::vector<std::string> octets = Split(host, '.');
    return host == "localhost" || host == "[::1]" ||
           (octets.size() == 4 && octets[0] == "127" && std::ranges::all_of(octets, IsOctet));
}

bool IsSecureAddress(std::string_view url) {
    return UrlOrigin(url).starts_with("https://") || IsLoopbackAddress(url);
}

}  // namespace formats
