#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Files.h"

namespace standins {

/// The phone's storage as the app sees it: the files below, with reads and writes that a test can make fail,
/// as a full or worn-out disk would. The app's own assets are always read. Safe to use from any thread, like
/// the files it wraps, which are on the computer's disk.
class FlakyStorage final : public platform::Files {
public:
    explicit FlakyStorage(platform::Files& files) : files(files) {}

    /// While it is set, every change to the storage throws `FileError` and changes nothing.
    std::atomic<bool> failsWrites = false;
    /// While it is set, reading a file throws `FileError`. Whether a file exists can still be told.
    std::atomic<bool> failsReads = false;
    /// Reading a file whose path contains this piece throws `FileError`, as a worn card does on some places
    /// only. Empty for none.
    void FailReadsOf(std::string piece);
    /// From now on the phone has room for only this many bytes more in the data folder, or for what the disk
    /// below has if that is less, and says so: a write beyond it throws `FileError` for lack of room and
    /// changes nothing, and what is deleted gives its room back. None for the room of the disk below.
    void LimitRoom(std::optional<std::uint64_t> bytes);

    std::string DataFolder() const override { return files.DataFolder(); }
    std::string AppFolder() const override { return files.AppFolder(); }

    std::string ReadAsset(const std::string& name) const override { return files.ReadAsset(name); }
    bool Exists(const std::string& path) const override { return files.Exists(path); }
    std::string Read(const std::string& path) const override;
    std::unique_ptr<platform::ReadableFile> Open(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override { return files.List(folder); }
    std::optional<std::uint64_t> FreeBytes(const std::string& folder) const override;

    void Replace(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    bool Move(const std::string& path, const std::string& newPath) override;
    void Delete(const std::string& path) override;

    void CreateFolder(const std::string& path) override;
    void DeleteFolder(const std::string& path) override;

    /// Throws as a failing read of this file does.
    void RefuseReading(const std::string& path) const;

private:
    /// Throws where writing so many bytes more would.
    void RefuseWhenFailing(const std::string& path, std::uint64_t bytes = 0) const;
    /// None while the room is not limited.
    std::optional<std::uint64_t> LimitedRoom() const;
    /// What the data folder holds now.
    std::uint64_t HeldBytes() const;

    platform::Files& files;
    mutable std::mutex mutex;
    std::string unreadable;
    /// What the data folder may hold at most, while the room is limited.
    std::optional<std::uint64_t> capacity;
};

}  // namespace standins
