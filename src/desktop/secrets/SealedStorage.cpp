/*
 * Encrypts each secret into a file of its own with libsodium's secret-key box, under one key that
 * all of them share. `Write` makes the key when `ReadKey` finds none of the right size, whereas
 * `Read` never creates one and answers with nothing when the file, the key or the authentication
 * fails.
 */
#include "desktop/secrets/SealedStorage.h"

#include <filesystem>

#include <sodium.h>

#include "formats/Url.h"
#include "platform/Log.h"

namespace desktop {
namespace {

/// A sealed file is the nonce, the authentication code and the encrypted secret.
constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr std::size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void StartSodium() {
    if (sodium_init() < 0) throw platform::FileError("The encryption library cannot start");
}

// Each call draws a new nonce, because repeating one under the same key would expose the secrets.
// A secret of 10 bytes becomes 24 + 16 + 10 = 50.
std::string Seal(std::string secret, std::string key) {
    std::string sealed(OVERHEAD + secret.size(), '\0');
    randombytes_buf(sealed.data(), NONCE_SIZE);
    crypto_secretbox_easy(Bytes(sealed) + NONCE_SIZE, Bytes(secret), secret.size(), Bytes(sealed),
                          Bytes(key));
    return sealed;
}

std::optional<std::string> Unseal(std::string sealed, std::string key) {
    // Without this check the subtraction below would wrap around for a short file.
    if (sealed.size() < OVERHEAD) return std::nullopt;
    std::string secret(sealed.size() - OVERHEAD, '\0');
    const int result = crypto_secretbox_open_easy(Bytes(secret), Bytes(sealed) + NONCE_SIZE,
                                                  sealed.size() - NONCE_SIZE, Bytes(sealed), Bytes(key));
    return result == 0 ? std::optional(secret) : std::nullopt;
}

}  // namespace

std::optional<std::string> SealedStorage::Read(const std::string& name) {
    if (!files.Exists(FileOf(name))) return std::nullopt;
    try {
        StartSodium();
        const std::optional<std::string> key = ReadKey();
        return key ? Unseal(files.Read(FileOf(name)), *key) : std::nullopt;
    } catch (const platform::FileError& error) {
        // A file error counts as no secret here, while `Write` lets it reach the caller.
        platform::LogWarning("{}", error.what());
        return std::nullopt;
    }
}

void SealedStorage::Write(const std::string& name, const std::string& secret) {
    StartSodium();
    const std::optional<std::string> key = ReadKey();
    files.CreateFolder(Folder());
    files.Replace(FileOf(name), Seal(secret, key ? *key : CreateKey()));
}

void SealedStorage::Delete(const std::string& name) {
    files.Delete(FileOf(name));
}

std::string SealedStorage::Folder() const {
    return files.DataFolder() + "/secrets";
}

std::string SealedStorage::FileOf(const std::string& name) const {
    return Folder() + '/' + formats::UrlEscape(name) + ".sealed";
}

std::optional<std::string> SealedStorage::ReadKey() const {
    const std::string key = files.Exists(keyFile) ? files.Read(keyFile) : "";
    // A key file of another length counts as no key, so the next `Write` replaces it.
    return key.size() == crypto_secretbox_KEYBYTES ? std::optional(key) : std::nullopt;
}

std::string SealedStorage::CreateKey() {
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Bytes(key));
    // A bare file name has an empty parent path until it is made absolute.
    files.CreateFolder(std::filesystem::absolute(keyFile).parent_path());
    files.Replace(keyFile, key);
    return key;
}

}  // namespace desktop
