#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace standins {

/// Where the bodies of requests go beyond what memory keeps of them: unnamed files in one folder, gone once
/// closed, with a count of what they hold there, so that the port can hold it to a budget.
class Spool {
public:
    /// The folder is made, for its owner alone, when it is first needed.
    explicit Spool(std::string folder) : folder(std::move(folder)) {}

    /// Gives a handle, or -1 with `errno` set.
    int Open() const;
    std::uint64_t Held() const { return held; }

private:
    friend class Arrived;

    const std::string folder;
    std::atomic<std::uint64_t> held = 0;
};

/// A request as it has come off its connection: its first bytes in memory, the rest written aside to the
/// spool. The spool's room is given back when it is destroyed.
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

    /// Adds to what is written aside, and gives false, marked unkept, when it cannot: the spool is then given
    /// back what this had written there.
    bool WriteAside(Spool& spool, std::string_view more);

private:
    void GiveBack();

    std::string bytes;
    Spool* spool = nullptr;
    int file = -1;
    std::uint64_t spooled = 0;
    bool isUnkept = false;
};

}  // namespace standins
