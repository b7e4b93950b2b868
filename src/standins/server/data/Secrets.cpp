#include "standins/server/data/Secrets.h"

#include <array>
#include <semaphore>
#include <stdexcept>

#include <sodium.h>

namespace standins {
namespace {

constexpr std::ptrdiff_t MAX_HASHES = 4;

/// Requests hash on threads of their own, and a hash holds 64 MiB while it runs.
std::counting_semaphore<MAX_HASHES> freeHashes(MAX_HASHES);

class HashSlot {
public:
    HashSlot() { freeHashes.acquire(); }
    HashSlot(const HashSlot&) = delete;
    ~HashSlot() { freeHashes.release(); }
};

void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
}

}  // namespace

std::string HashPassword(std::string_view password, bool cheaply) {
    StartSodium();
    const HashSlot slot;
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    const auto passes =
        cheaply ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
    const auto memory =
        cheaply ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), passes, memory) != 0)
        throw std::runtime_error("no memory to hash a password");
    return hash.data();
}

bool MatchesHash(std::string_view password, const std::string& hash) {
    StartSodium();
    const HashSlot slot;
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Digest(std::string_view bytes) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    std::array<char, 2 * crypto_generichash_BYTES + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), digest.data(), digest.size());
}

bool IsSameSecret(std::string_view first, std::string_view second) {
    const std::string digest = Digest(first);
    return sodium_memcmp(digest.data(), Digest(second).data(), digest.size()) == 0;
}

std::string RandomText(std::size_t length) {
    constexpr std::string_view SIGNS = "abcdefghijkmnpqrstuvwxyz23456789";
    StartSodium();
    std::string text(length, ' ');
    for (char& sign : text) sign = SIGNS[randombytes_uniform(SIGNS.size())];
    return text;
}

}  // namespace standins
