#include "standins/phone/FlakyStorage.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace standins {

namespace {

/// Fails its reads while the storage fails those of its path, as an open file on a worn card does.
class FlakyFile final : public platform::ReadableFile {
public:
    FlakyFile(const FlakyStorage& storage, std::string path, std::unique_ptr<platform::ReadableFile> file)
        : storage(storage), path(std::move(path)), file(std::move(file)) {}

    std::uint64_t Size() const override { return file->Size(); }
    std::string ReadAt(std::uint64_t offset, std::size_t count) const override {
        storage.RefuseReading(path);
        return file->ReadAt(offset, count);
    }

private:
    const FlakyStorage& storage;
    const std::string path;
    const std::unique_ptr<platform::ReadableFile> file;
};

}  // namespace

void FlakyStorage::FailReadsOf(std::string piece) {
    const std::scoped_lock lock(mutex);
    unreadable = std::move(piece);
}

void FlakyStorage::LimitRoom(std::optional<std::uint64_t> bytes) {
    const std::uint64_t held = bytes ? HeldBytes() : 0;
    const std::scoped_lock lock(mutex);
    constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();
    capacity = bytes ? std::optional(held + std::min(*bytes, MOST - held)) : std::nullopt;
}

std::optional<std::uint64_t> FlakyStorage::FreeBytes(const std::string& folder) const {
    const std::optional<std::uint64_t> room = LimitedRoom();
    const std::optional<std::uint64_t> below = files.FreeBytes(folder);
    // A limit gives no room that the disk below has not.
    return room && below ? std::min(*room, *below) : room ? room : below;
}

std::optional<std::uint64_t> FlakyStorage::LimitedRoom() const {
    std::optional<std::uint64_t> limit;
    {
        const std::scoped_lock lock(mutex);
        limit = capacity;
    }
    if (!limit) return std::nullopt;
    return *limit - std::min(*limit, HeldBytes());
}

std::string FlakyStorage::Read(const std::string& path) const {
    RefuseReading(path);
    return files.Read(path);
}

std::unique_ptr<platform::ReadableFile> FlakyStorage::Open(const std::string& path) const {
    RefuseReading(path);
    return std::make_unique<FlakyFile>(*this, path, files.Open(path));
}

void FlakyStorage::Replace(const std::string& path, std::string_view bytes) {
    RefuseWhenFailing(path, bytes.size());
    files.Replace(path, bytes);
}

void FlakyStorage::Append(const std::string& path, std::string_view bytes) {
    RefuseWhenFailing(path, bytes.size());
    files.Append(path, bytes);
}

bool FlakyStorage::Move(const std::string& path, const std::string& newPath) {
    RefuseWhenFailing(path);
    return files.Move(path, newPath);
}

void FlakyStorage::Delete(const std::string& path) {
    RefuseWhenFailing(path);
    files.Delete(path);
}

void FlakyStorage::CreateFolder(const std::string& path) {
    RefuseWhenFailing(path);
    files.CreateFolder(path);
}

void FlakyStorage::DeleteFolder(const std::string& path) {
    RefuseWhenFailing(path);
    files.DeleteFolder(path);
}

void FlakyStorage::RefuseReading(const std::string& path) const {
    const std::scoped_lock lock(mutex);
    if (failsReads || (!unreadable.empty() && path.find(unreadable) != std::string::npos))
        throw platform::FileError("cannot read " + path + ": input/output error");
}

void FlakyStorage::RefuseWhenFailing(const std::string& path, std::uint64_t bytes) const {
    if (failsWrites) throw platform::FileError("cannot write " + path + ": input/output error");
    if (const std::optional<std::uint64_t> room = LimitedRoom(); bytes > 0 && room && *room < bytes) {
        throw platform::FileError("cannot write " + path + ": no space left on device",
                                  platform::FileError::Cause::NO_ROOM);
    }
}

std::uint64_t FlakyStorage::HeldBytes() const {
    namespace fs = std::filesystem;
    std::uint64_t held = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(files.DataFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) held += entry->file_size(error);
    }
    return held;
}

}  // namespace standins
