#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
public:
    enum class Cause {
        OTHER,
        /// The storage, or the app's share of it, had no room for what was written.
        NO_ROOM,
    };

    explicit FileError(const std::string& what, Cause cause = Cause::OTHER)
        : std::runtime_error(what), cause(cause) {}

    bool IsForLackOfRoom() const { return cause == Cause::NO_ROOM; }

private:
    Cause cause;
};

/// A file open for reading, a part at a time, as an archive's reader wants it. Failures throw `FileError`.
/// Its reads do not move a place of its own, so that threads may read it at once, as the stand-in server's
/// answers do.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;

    virtual std::uint64_t Size() const = 0;
    /// Up to `count` bytes from `offset`: fewer only at the end of the file.
    virtual std::string ReadAt(std::uint64_t offset, std::size_t count) const = 0;
};

/// The device's storage and the files shipped with the app. Contents are bytes held in strings. Failures
/// throw `FileError`. Safe to use from any thread.
class Files {
public:
    virtual ~Files() = default;

    /// Where the app keeps its data, without a closing slash. It need not exist yet.
    virtual std::string DataFolder() const = 0;
    /// Where the app is installed.
    virtual std::string AppFolder() const = 0;

    /// A file below `assets/`.
    virtual std::string ReadAsset(const std::string& name) const = 0;

    /// True for files and for folders.
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    /// For a file too large to read whole.
    virtual std::unique_ptr<ReadableFile> Open(const std::string& path) const = 0;
    /// The names in a folder, in no order. A missing folder has none.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    /// How many bytes more the app may write below the folder, which need not exist yet; none where the
    /// storage does not tell.
    virtual std::optional<std::uint64_t> FreeBytes(const std::string& folder) const = 0;

    /// Writes aside, flushes and renames: whatever happens, the path holds the old bytes or the new ones.
    virtual void Replace(const std::string& path, std::string_view bytes) = 0;
    /// Creates the file when it is missing.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    /// Gives a file another name, in place of any that has it. False when there is no such file.
    virtual bool Move(const std::string& path, const std::string& newPath) = 0;
    /// A missing file is no error.
    virtual void Delete(const std::string& path) = 0;

    /// With its parents; an existing folder is no error.
    virtual void CreateFolder(const std::string& path) = 0;
    /// With all that it holds. A file in its place is deleted, and a missing one is no error.
    virtual void DeleteFolder(const std::string& path) = 0;
};

}  // namespace platform
