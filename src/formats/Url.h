#pragma once

#include <string>
#include <string_view>

/// Web addresses.
namespace formats {

/// For a value in a query or a form: every byte but letters, digits and "-._~" becomes %XX.
std::string UrlEscape(std::string_view text);

/// The scheme, host and port as written, in lower case: "https://example.com:8443". Empty for anything but
/// a plain http or https address, such as one with a user name before its host.
std::string UrlOrigin(std::string_view url);
/// What follows the origin, with the query: "/api/login?max=0".
std::string UrlPath(std::string_view url);

/// Its host is "localhost", "[::1]" or one of 127.0.0.0/8.
bool IsLoopbackAddress(std::string_view url);
/// It is https, or http on loopback.
bool IsSecureAddress(std::string_view url);

}  // namespace formats
