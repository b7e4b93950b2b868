/*
 * Works on the link's text alone: `IsSecureLink` judges scheme and authority, and
 * `PackageFileName` takes a file name from the path or falls back to a fixed one.
 */
#include "account/update/UpdateLinks.h"

#include <algorithm>

#include "formats/Text.h"

namespace account {
namespace {

constexpr std::string_view PRODUCT_WORD = "Maruva";
constexpr std::size_t LONGEST_NAME = 120;

std::string_view UpTo(std::string_view text, std::string_view anyOf) {
    return text.substr(0, text.find_first_of(anyOf));
}

bool IsLoopback(std::string_view authority) {
    // Finds a port by its digits: "localhost:8080" is cut at the colon, while "[::1]" ends in a
    // bracket and keeps its colons.
    const std::size_t colon = authority.find_last_not_of("0123456789");
    if (colon != authority.npos && authority[colon] == ':') authority = authority.substr(0, colon);
    return authority == "localhost" || authority == "127.0.0.1" || authority == "[::1]";
}

bool IsUnsafeInName(char c) {
    return c == '\\' || static_cast<unsigned char>(c) < ' ';
}

}  // namespace

bool IsSecureLink(std::string_view link) {
    const std::size_t schemeEnd = link.find("://");
    if (schemeEnd == link.npos) return false;
    const std::string scheme = formats::ToLower(link.substr(0, schemeEnd));
    const std::string_view authority = UpTo(link.substr(schemeEnd + 3), "/?#");
    return scheme == "https" ? !authority.empty() : scheme == "http" && IsLoopback(authority);
}

std::string PackageFileName(std::string_view link) {
    const std::string_view path = UpTo(link, "?#");
    std::string name(path.substr(path.rfind('/') + 1));
    if (const std::size_t word = name.find(PRODUCT_WORD); word != name.npos) name.erase(0, word);

    // Refusing a leading dot also rules out "." and "..".
    const bool isHarmless = !name.empty() && name.size() <= LONGEST_NAME && !name.starts_with('.') &&
                            std::ranges::none_of(name, IsUnsafeInName);
    return isHarmless ? name : "Maruva.apk";
}

}  // namespace account
