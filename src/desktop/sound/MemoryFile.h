#pragma once

#include <string_view>

#include <sndfile.h>

namespace desktop {

/// Bytes in memory, open as a sound file of libsndfile's. They have to outlive it.
class MemoryFile {
public:
    /// Throws `std::runtime_error`.
    explicit MemoryFile(std::string_view bytes);
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { sf_close(handle); }

    SNDFILE* Handle() const { return handle; }
    const SF_INFO& Info() const { return info; }

private:
    static sf_count_t Size(void* self);
    static sf_count_t Seek(sf_count_t offset, int whence, void* self);
    static sf_count_t Read(void* target, sf_count_t count, void* self);
    static sf_count_t Tell(void* self);

    std::string_view bytes;
    sf_count_t cursor = 0;
    SF_INFO info{};
    SNDFILE* handle = nullptr;
};

}  // namespace desktop
