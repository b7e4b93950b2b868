#pragma once

#include <string>
#include <string_view>

/// Hashes and random texts, from libsodium.
namespace standins {

/// Argon2id with a salt of its own. A cheap hash is for passwords that protect nothing. At most four hashes
/// or checks run at once; the others wait for them.
std::string HashPassword(std::string_view password, bool cheaply);
bool MatchesHash(std::string_view password, const std::string& hash);

/// BLAKE2b, in hexadecimal.
std::string Digest(std::string_view bytes);
/// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view first, std::string_view second);

/// Of letters and digits that are not mistaken for each other; five bits each.
std::string RandomText(std::size_t length);

}  // namespace standins
