/*
 * Lets libsndfile read from memory through four callbacks, which share a cursor into the bytes.
 * The object's own address is their user data, so it has to stay where it is.
 */
#include "desktop/sound/MemoryFile.h"

#include <algorithm>
#include <stdexcept>

namespace desktop {

MemoryFile::MemoryFile(std::string_view bytes) : bytes(bytes) {
    SF_VIRTUAL_IO calls{.get_filelen = Size, .seek = Seek, .read = Read, .tell = Tell};
    handle = sf_open_virtual(&calls, SFM_READ, &info, this);
    // There is no handle yet to ask, so the error is that of the failed open.
    if (!handle) throw std::runtime_error(sf_strerror(nullptr));
}

sf_count_t MemoryFile::Size(void* self) {
    return std::ssize(static_cast<MemoryFile*>(self)->bytes);
}

sf_count_t MemoryFile::Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0;
    // Clamped because `Read` relies on it: `string_view::copy` throws for a position past the end.
    // At the end itself it copies 0 bytes.
    return static_cast<MemoryFile*>(self)->cursor = std::clamp<sf_count_t>(origin + offset, 0, Size(self));
}

sf_count_t MemoryFile::Read(void* target, sf_count_t count, void* self) {
    MemoryFile& file = *static_cast<MemoryFile*>(self);
    const sf_count_t copied = file.bytes.copy(static_cast<char*>(target), count, file.cursor);
    file.cursor += copied;
    return copied;
}

sf_count_t MemoryFile::Tell(void* self) {
    return static_cast<MemoryFile*>(self)->cursor;
}

}  // namespace desktop
