/*
 * Turns an address into one path component: an ordinary address comes back unchanged, any other is
 * percent-escaped, and an escaped name over 255 bytes is cut and closed with a hash.
 */
#include "account/store/UserFolder.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

namespace account {
namespace {

constexpr std::size_t LONGEST_NAME = 255;

bool IsUnsafe(unsigned char byte) {
    return byte == '/' || byte == '\\' || byte < ' ' || byte == 0x7F;
}

bool IsOrdinary(const std::string& email) {
    return email.size() <= LONGEST_NAME && email.find('@') != std::string::npos &&
           std::ranges::none_of(email, IsUnsafe);
}

/// Leaves no '@', so the result is never an ordinary address.
std::string Escape(const std::string& email) {
    std::string name = "user-";
    for (const unsigned char byte : email) {
        // '%' is escaped too, so different addresses stay different: "a/" gives "user-a%2F", but
        // "a%2F" gives "user-a%252F".
        const bool keep = !IsUnsafe(byte) && byte != '@' && byte != '%' && byte < 0x80;
        name += keep ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return name;
}

/// FNV-1a: unlike `std::hash`, the same in every build.
std::uint64_t Hash(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

}  // namespace

std::string UserFolderName(const std::string& email) {
    if (IsOrdinary(email)) return email;
    const std::string name = Escape(email);
    if (name.size() <= LONGEST_NAME) return name;
    // These are 18 bytes, so 237 of the escaped name remain. `Escape` puts two hex digits after
    // each '%', never '-', so a cut name cannot equal an uncut one.
    const std::string ending = fmt::format("%-{:016X}", Hash(email));
    return name.substr(0, LONGEST_NAME - ending.size()) + ending;
}

}  // namespace account
