#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FormatError.h"

struct zip;

namespace platform {
class ReadableFile;
}

/// Zip archives, made and unpacked in memory: no entry's name ever reaches the file system. Failures throw
/// `FormatError`. Any thread may call, but a reader serves one at a time.
namespace formats {

enum class ZipEncryption { None, Traditional, Aes256 };
enum class ZipCompression { Stored, Deflate };

struct ZipOptions {
    ZipCompression compression = ZipCompression::Deflate;
    ZipEncryption encryption = ZipEncryption::None;
    std::string password;
    /// False dates every entry 1 January 1980, so that the same entries give the same archive. Traditional
    /// encryption needs the present date: libzip derives the password check from it, whatever the entry says.
    bool dated = true;
};

struct ZipEntry {
    std::string name;
    std::string_view bytes;
};

/// An archive of these entries, in order. There must be at least one, and no two of the same name.
std::string WriteZip(const std::vector<ZipEntry>& entries, const ZipOptions& options = {});

/// An open archive.
class ZipReader {
public:
    /// The bytes are not copied, and must outlive the reader.
    explicit ZipReader(std::string_view bytes, const std::string& password = {});
    /// Reads from the file only what it is asked for. Where the file fails, here or later, it throws
    /// `platform::FileError` rather than `FormatError`.
    static ZipReader OfFile(std::unique_ptr<platform::ReadableFile> file);

    /// In the archive's order. They are outside input: never make a path of one unchecked.
    std::vector<std::string> Names() const;
    /// An entry's bytes, verified by its checksum or authentication code. Unpacking stops at `sizeLimit`
    /// bytes, whatever size the archive claims.
    std::string Read(const std::string& name, std::size_t sizeLimit) const;

private:
    using Archive = std::unique_ptr<zip, void (*)(zip*)>;

    explicit ZipReader(Archive archive) : archive(std::move(archive)) {}

    Archive archive;
};

}  // namespace formats
