#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace standins {

/// Where the bodies of requests go beyond what memory keeps of them: unnamed files in one folder, gone once
/// closed. A request reserves room there for all that its head says it may bring before it brings any, so
/// that none is left half come for want of room that others hold.
class Spool {
public:
    /// The folder is made, for its owner alone, when it is first needed.
    Spool(std::string folder, std::uint64_t room) : folder(std::move(folder)), room(room) {}

    std::uint64_t Reserved() const { return reserved; }
    /// Those that requests hold open, each a handle beside their connection's.
    int OpenFiles() const { return openFiles; }
    /// Whether a file could not be opened for want of handles since the last call.
    bool TakeLackOfHandles() { return lacksHandles.exchange(false); }

private:
    friend class Arrived;

    /// One alone has any room it asks for.
    bool Reserve(std::uint64_t bytes);
    /// Gives a handle, or -1 with `errno` set.
    int Open();
    void Close(int file);

    const std::string folder;
    const std::uint64_t room;
    std::atomic<std::uint64_t> reserved = 0;
    std::atomic<int> openFiles = 0;
    std::atomic<bool> lacksHandles = false;
};

/// A request as it has come off its connection: its first bytes in memory, the rest written aside to the
/// spool. The room that it reserved there is given back when it is destroyed.
class Arrived {
public:
    Arrived() = default;
    Arrived(Arrived&& other) noexcept;
    Arrived& operator=(Arrived&& other) noexcept;
    ~Arrived();

    std::uint64_t Size() const { return bytes.size() + spooled; }
    /// Held in memory.
    const std::string& Memory() const { return bytes; }
    std::string& Memory() { return bytes; }
    /// Copies what lies from the offset, up to the count, and gives how much. Throws `std::system_error`.
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t count) const;
    /// Whether what came could not all be written aside, so that the request is to be refused as one that the
    /// server has no room for now.
    bool IsUnkept() const { return isUnkept; }

    /// Reserves the room and opens a file in it. Gives false where the spool has not that much room now, or
    /// the process no handle for the file: then it may be asked again. Marks it unkept where the file cannot
    /// be made at all.
    bool Reserve(Spool& spool, std::uint64_t bytes);
    /// Adds to what is written aside, within the room reserved, and gives false, marked unkept, when it
    /// cannot: the room is then given back.
    bool WriteAside(std::string_view more);

private:
    void GiveBack();

    std::string bytes;
    Spool* spool = nullptr;
    std::uint64_t reserved = 0;
    int file = -1;
    std::uint64_t spooled = 0;
    bool isUnkept = false;
};

}  // namespace standins
