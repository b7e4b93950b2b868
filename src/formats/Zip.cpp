#include "formats/Zip.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include <fmt/core.h>
#include <zip.h>

#include "platform/Files.h"

namespace formats {
namespace {

/// On a long history, libzip's default level takes forty times as long.
constexpr zip_uint32_t FASTEST_LEVEL = 1;
/// Year 0, month 1, day 1.
constexpr zip_uint16_t FIRST_DOS_DATE = 1 << 5 | 1;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Buffer = std::array<char, 65536>;
using File = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

[[noreturn]] void Fail(std::string_view subject, std::string_view reason) {
    throw FormatError(fmt::format("Zip {}: {}", subject, reason));
}

/// libzip's system errors are the disk's, not the archive's: the same bytes may read well another time.
[[noreturn]] void Fail(std::string_view subject, zip_error_t* error) {
    const std::string message = fmt::format("Zip {}: {}", subject, zip_error_strerror(error));
    if (zip_error_system_type(error) == ZIP_ET_SYS) throw platform::FileError(message);
    throw FormatError(message);
}

[[noreturn]] void FailEntry(const std::string& name, std::string_view reason) {
    Fail("entry " + name, reason);
}

[[noreturn]] void FailEntry(const std::string& name, zip_error_t* error) {
    Fail("entry " + name, error);
}

zip_error_t* ErrorOf(const Source& source) {
    return zip_source_error(source.get());
}

/// An error of libzip's that the caller fills in.
struct OwnError {
    OwnError() { zip_error_init(&error); }
    OwnError(const OwnError&) = delete;
    OwnError& operator=(const OwnError&) = delete;
    ~OwnError() { zip_error_fini(&error); }

    zip_error_t error;
};

Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    OwnError failure;
    Archive archive(zip_open_from_source(source.get(), flags, &failure.error), zip_discard);
    if (!archive) Fail("archive", &failure.error);
    zip_source_keep(source.get());  // The archive has taken over one reference.
    return archive;
}

zip_uint16_t MethodOf(ZipEncryption encryption) {
    switch (encryption) {
        case ZipEncryption::Traditional: return ZIP_EM_TRAD_PKWARE;
        case ZipEncryption::Aes256: return ZIP_EM_AES_256;
        case ZipEncryption::None: break;
    }
    return ZIP_EM_NONE;
}

void Add(zip_t* archive, const ZipEntry& entry, const ZipOptions& options) {
    const auto check = [&](zip_int64_t result) {
        if (result < 0) FailEntry(entry.name, zip_get_error(archive));
    };
    const Source source = SourceOf(entry.bytes);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    check(index);
    zip_source_keep(source.get());

    const int method = options.compression == ZipCompression::Deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    check(zip_set_file_compression(archive, index, method, FASTEST_LEVEL));
    if (options.encryption == ZipEncryption::Traditional && !options.dated)
        FailEntry(entry.name, "Traditional encryption needs the present date");
    if (!options.dated) check(zip_file_set_dostime(archive, index, 0, FIRST_DOS_DATE, 0));
    if (options.encryption == ZipEncryption::None) return;
    if (options.password.empty()) FailEntry(entry.name, "Encryption needs a password");
    check(zip_file_set_encryption(archive, index, MethodOf(options.encryption), options.password.c_str()));
}

std::string BytesOf(const Source& source) {
    zip_stat_t facts;
    if (zip_source_stat(source.get(), &facts) == 0 && zip_source_open(source.get()) == 0) {
        std::string bytes(facts.size, '\0');
        const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
        zip_source_close(source.get());
        if (count == std::ssize(bytes)) return bytes;
    }
    Fail("archive", ErrorOf(source));
}

bool UsesAes(const zip_stat_t& entry) {
    return entry.encryption_method >= ZIP_EM_AES_128 && entry.encryption_method <= ZIP_EM_AES_256;
}

/// libzip 1.7 leaks what it has set up for an entry when it then finds that it cannot decrypt it.
bool HasUnknownEncryption(const zip_stat_t& entry) {
    return entry.encryption_method != ZIP_EM_NONE &&
           !zip_encryption_method_supported(entry.encryption_method, 0);
}

/// An AES entry may leave its checksum 0 and rely on its authentication code, as those of 7-Zip do.
/// libzip 1.7 compares that 0 all the same, and reports a bad checksum and a bad code as the same error.
bool OmitsChecksum(const zip_stat_t& entry) {
    return UsesAes(entry) && entry.crc == 0;
}

/// Decrypts without inflating, which could stop short of the authentication code.
void Authenticate(zip_t* archive, const zip_stat_t& entry) {
    const Source source(zip_source_zip(archive, archive, entry.index, 0, 0, -1), zip_source_free);
    if (!source) FailEntry(entry.name, zip_get_error(archive));
    if (zip_source_open(source.get()) != 0) FailEntry(entry.name, ErrorOf(source));

    Buffer buffer;
    zip_int64_t count = 1;
    while (count > 0) count = zip_source_read(source.get(), buffer.data(), buffer.size());
    if (count == 0) return;

    // The source has a checksum of its own only when it got past the code.
    zip_stat_t read;
    const bool codeIsGood =
        OmitsChecksum(entry) && zip_source_stat(source.get(), &read) == 0 && read.crc != 0;
    if (!codeIsGood) FailEntry(entry.name, ErrorOf(source));
}

/// Reads until libzip reports the end, because that is when it compares the checksum.
std::string Unpack(zip_t* archive, const zip_stat_t& entry) {
    const File file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) FailEntry(entry.name, zip_get_error(archive));

    std::string bytes;
    Buffer buffer;
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0) {
            if (OmitsChecksum(entry) && zip_error_code_zip(zip_file_get_error(file.get())) == ZIP_ER_CRC)
                break;
            FailEntry(entry.name, zip_file_get_error(file.get()));
        }
        if (bytes.size() + count > entry.size) FailEntry(entry.name, "Larger than it claims to be");
        bytes.append(buffer.data(), count);
    }
    if (bytes.size() < entry.size) FailEntry(entry.name, "Smaller than it claims to be");
    return bytes;
}

/// What libzip reads an archive file through. libzip frees it with its source.
struct FileSource {
    std::unique_ptr<platform::ReadableFile> file;
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
    zip_error_t error{};
};

/// libzip's side of a `FileSource`. A failing read counts as one of the system's, which it is. Nothing may
/// be thrown through libzip, which is C.
zip_int64_t ReadFile(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& source = *static_cast<FileSource*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN: source.offset = 0; return 0;
        case ZIP_SOURCE_READ:
            try {
                const std::uint64_t left = source.size - std::min(source.offset, source.size);
                const std::string bytes = source.file->ReadAt(source.offset, std::min(length, left));
                std::copy(bytes.begin(), bytes.end(), static_cast<char*>(data));
                source.offset += bytes.size();
                return static_cast<zip_int64_t>(bytes.size());
            } catch (...) {
                // Whatever stopped it, a failing disk or a want of memory, the archive is not to blame.
                zip_error_set(&source.error, ZIP_ER_READ, EIO);
                return -1;
            }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* facts = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source.error);
            if (!facts) return -1;
            zip_stat_init(facts);
            facts->size = source.size;
            facts->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t offset =
                zip_source_seek_compute_offset(source.offset, source.size, data, length, &source.error);
            if (offset < 0) return -1;
            source.offset = offset;
            return 0;
        }
        case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(source.offset);
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&source.error, data, length);
        case ZIP_SOURCE_FREE:
            zip_error_fini(&source.error);
            delete &source;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                  ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
        default: zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}

}  // namespace

std::string WriteZip(const std::vector<ZipEntry>& entries, const ZipOptions& options) {
    if (entries.empty()) Fail("archive", "No entries to write");
    const Source output = SourceOf({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) Add(archive.get(), entry, options);
    if (zip_close(archive.get()) != 0) Fail("archive", zip_get_error(archive.get()));
    archive.release();  // Closing has freed it.
    return BytesOf(output);
}

ZipReader::ZipReader(std::string_view bytes, const std::string& password)
    : archive(Open(SourceOf(bytes), ZIP_RDONLY)) {
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());
}

ZipReader ZipReader::OfFile(std::unique_ptr<platform::ReadableFile> file) {
    const std::uint64_t size = file->Size();
    auto* reading = new FileSource{.file = std::move(file), .size = size};
    OwnError failure;
    const Source source(zip_source_function_create(ReadFile, reading, &failure.error), zip_source_free);
    if (!source) {
        delete reading;
        Fail("archive", &failure.error);
    }
    return ZipReader(Open(source, ZIP_RDONLY));
}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) Fail("archive", zip_get_error(archive.get()));
        names.emplace_back(name);
    }
    return names;
}

std::string ZipReader::Read(const std::string& name, std::size_t sizeLimit) const {
    zip_stat_t entry;
    if (zip_stat(archive.get(), name.c_str(), 0, &entry) != 0) FailEntry(name, zip_get_error(archive.get()));
    if (entry.size > sizeLimit) FailEntry(name, fmt::format("Larger than {} bytes", sizeLimit));
    if (HasUnknownEncryption(entry)) FailEntry(name, "Encrypted by a method that cannot be read");
    if (UsesAes(entry)) Authenticate(archive.get(), entry);
    return Unpack(archive.get(), entry);
}

}  // namespace formats
