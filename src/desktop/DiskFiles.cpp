/*
 * Implements file access on POSIX calls and turns their failures into `platform::FileError`, with
 * a separate cause for a full disk or quota. Reading and appending work through a descriptor that
 * closes itself. Replacing, moving and deleting first lock the folder of the file they change. New
 * content is written to a file beside the target, flushed, and only then renamed over it, so that
 * a reader finds either the old content or the new.
 */
#include "desktop/DiskFiles.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The default argument takes `errno` at the call, before the formatting can change it. A caller
// that does other work after the failed call has to save the value and pass it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    using enum platform::FileError::Cause;
    throw platform::FileError(
        fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(error)),
        error == ENOSPC || error == EDQUOT ? NO_ROOM : OTHER);
}

/// Owns a descriptor as `open` returned it. The path is for error messages.
class OpenFile final : public platform::ReadableFile {
public:
    OpenFile(int descriptor, std::string path) : descriptor(descriptor), path(std::move(path)) {
        // Throwing from the constructor skips the destructor, so a negative descriptor is never
        // closed. The parameter has been moved from, hence the member in the message.
        if (descriptor < 0) Fail("open", this->path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() override { close(descriptor); }

    std::uint64_t Size() const override {
        struct stat facts;
        if (fstat(descriptor, &facts) != 0) Fail("read", path);
        return facts.st_size;
    }

    // One `pread` may return less than was asked for, so it repeats until the count is reached or
    // the file ends. Asking for 100 bytes at offset 950 of a file of 1000 returns 50. The position
    // that `ReadAll` reads from is not moved.
    std::string ReadAt(std::uint64_t offset, std::size_t count) const override {
        std::string bytes(count, '\0');
        std::size_t got = 0;
        while (got < count) {
            const ssize_t read = TEMP_FAILURE_RETRY(
                pread(descriptor, bytes.data() + got, count - got, static_cast<off_t>(offset + got)));
            if (read < 0) Fail("read", path);
            if (read == 0) break;
            got += read;
        }
        bytes.resize(got);
        return bytes;
    }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 65536> buffer;
        // Zero marks the end of the file and ends the loop; a negative count enters it and throws.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data(), buffer.size()))) {
            if (count < 0) Fail("read", path);
            bytes.append(buffer.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
            if (count < 0) Fail("write", path);
            // A write may take only part of the bytes; the rest goes into the next round.
            bytes.remove_prefix(count);
        }
    }

    void Flush() const {
        if (fsync(descriptor) != 0) Fail("flush", path);
    }

private:
    int descriptor;
    std::string path;
};

/// Makes the threads and processes that replace or delete files in one folder take turns. A folder that
/// cannot be opened is left for the operation itself to report.
class LockedFolder {
public:
    // The added "." covers a bare file name: its parent path is empty, and the result is the
    // current folder.
    explicit LockedFolder(const std::string& pathInside)
        : descriptor(open((fs::path(pathInside).parent_path() / ".").c_str(), O_RDONLY | O_CLOEXEC)) {
        // The lock belongs to this opening of the folder, so two threads of one process exclude
        // each other too. It binds only those who ask for it, and closing the descriptor releases
        // it.
        if (descriptor >= 0) TEMP_FAILURE_RETRY(flock(descriptor, LOCK_EX));
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    ~LockedFolder() {
        if (descriptor >= 0) close(descriptor);
    }

    /// Makes a rename survive a power cut. Not every file system can, and the rename stands either way.
    void Flush() const {
        if (descriptor >= 0) fsync(descriptor);
    }

private:
    int descriptor;
};

/// Always the same name, so that what a killed process left goes when the file is next replaced or deleted.
std::string AsideOf(const std::string& path) {
    return path + ".unfinished";
}

void Remove(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

std::string WithoutClosingSlash(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace

DiskFiles::DiskFiles(std::string dataFolder, std::string appFolder)
    : dataFolder(WithoutClosingSlash(std::move(dataFolder))),
      appFolder(WithoutClosingSlash(std::move(appFolder))) {}

std::string DiskFiles::ReadAsset(const std::string& name) const {
    return Read(appFolder + "/assets/" + name);
}

bool DiskFiles::Exists(const std::string& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::string DiskFiles::Read(const std::string& path) const {
    return OpenFile(open(path.c_str(), O_RDONLY | O_CLOEXEC), path).ReadAll();
}

std::unique_ptr<platform::ReadableFile> DiskFiles::Open(const std::string& path) const {
    return std::make_unique<OpenFile>(open(path.c_str(), O_RDONLY | O_CLOEXEC), path);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A failure to open or to advance turns the iterator into the end, so the loop stops by itself
    // and the error is looked at after it.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    // A folder that does not exist gives an empty list.
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error.value());
    return names;
}

std::optional<std::uint64_t> DiskFiles::FreeBytes(const std::string& folder) const {
    std::error_code error;
    // A relative path would run out of parents before it reached an existing folder, so it is made
    // absolute first.
    fs::path nearest = fs::absolute(folder, error);
    struct statvfs facts;
    while (!error && statvfs(nearest.c_str(), &facts) != 0) {
        // Climbs to the nearest folder that exists, so a folder can be asked about before it is
        // created: "/data/new" is answered for "/data". The root is its own parent, which ends the
        // climb.
        if (errno != ENOENT || nearest == nearest.parent_path()) return std::nullopt;
        nearest = nearest.parent_path();
    }
    if (error) return std::nullopt;
    // Counts the blocks open to ordinary users, without those reserved for the system.
    return std::uint64_t{facts.f_bavail} * facts.f_frsize;
}

void DiskFiles::Replace(const std::string& path, std::string_view bytes) {
    const LockedFolder folder(path);
    const std::string aside = AsideOf(path);
    // Clears what a killed process left, on which `O_EXCL` below would fail.
    unlink(aside.c_str());
    const OpenFile file(open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR),
                        path);
    try {
        file.Write(bytes);
        // The bytes must be on the disk before the rename. Otherwise a power cut could leave the
        // new name on a file with missing content.
        file.Flush();
        if (std::rename(aside.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        // Until the rename succeeds the target is untouched, so removing the new file restores the
        // state before the call.
        unlink(aside.c_str());
        throw;
    }
    folder.Flush();
}

void DiskFiles::Append(const std::string& path, std::string_view bytes) {
    OpenFile(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), path)
        .Write(bytes);
}

bool DiskFiles::Move(const std::string& path, const std::string& newPath) {
    const LockedFolder folder(newPath);
    if (std::rename(path.c_str(), newPath.c_str()) != 0) {
        // Saved because `Exists` may change `errno`. The same error also stands for a missing
        // target folder, so only a missing source returns false.
        const int error = errno;
        if (error == ENOENT && !Exists(path)) return false;
        Fail("move", path, error);
    }
    folder.Flush();
    return true;
}

void DiskFiles::Delete(const std::string& path) {
    const LockedFolder folder(path);
    Remove(path);
    // The lock ensures that this is a leftover, and not the file of a `Replace` that is still
    // writing.
    Remove(AsideOf(path));
}

void DiskFiles::CreateFolder(const std::string& path) {
    fs::path folder;
    for (const fs::path& part : fs::path(path)) {
        folder /= part;
        // Each level is tried from the top down, and one that exists is passed over. That also
        // passes over a plain file of the same name, which the check after the loop reports.
        if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", path);
    }
    if (std::error_code ignored; !fs::is_directory(folder, ignored)) Fail("create", path, ENOTDIR);
}

void DiskFiles::DeleteFolder(const std::string& path) {
    std::error_code error;
    // A folder that is not there is no error.
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error.value());
}

}  // namespace desktop
