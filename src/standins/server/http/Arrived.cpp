#include "standins/server/http/Arrived.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standins {
namespace {

int OpenUnnamed(const std::string& folder) {
    const int file = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return file;
    // A file system without unnamed files: a named one, unlinked at once.
    std::string path = folder + "/arriving-XXXXXX";
    const int named = mkostemp(path.data(), O_CLOEXEC);
    if (named >= 0) unlink(path.c_str());
    return named;
}

}  // namespace

int Spool::Open() {
    int file = OpenUnnamed(folder);
    if (file < 0 && errno == ENOENT && (mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST))
        file = OpenUnnamed(folder);
    if (file >= 0) ++openFiles;
    if (file < 0 && (errno == EMFILE || errno == ENFILE)) lacksHandles = true;
    return file;
}

void Spool::Close(int file) {
    close(file);
    --openFiles;
}

bool Spool::Reserve(std::uint64_t bytes) {
    for (std::uint64_t now = reserved;;) {
        if (now > 0 && (bytes > room || now > room - bytes)) return false;
        if (reserved.compare_exchange_weak(now, now + bytes)) return true;
    }
}

Arrived::Arrived(Arrived&& other) noexcept
    : bytes(std::move(other.bytes)),
      spool(std::exchange(other.spool, nullptr)),
      reserved(std::exchange(other.reserved, 0)),
      file(std::exchange(other.file, -1)),
      spooled(std::exchange(other.spooled, 0)),
      isUnkept(other.isUnkept) {}

Arrived& Arrived::operator=(Arrived&& other) noexcept {
    if (this == &other) return *this;
    GiveBack();
    bytes = std::move(other.bytes);
    spool = std::exchange(other.spool, nullptr);
    reserved = std::exchange(other.reserved, 0);
    file = std::exchange(other.file, -1);
    spooled = std::exchange(other.spooled, 0);
    isUnkept = other.isUnkept;
    return *this;
}

Arrived::~Arrived() {
    GiveBack();
}

std::size_t Arrived::ReadAt(std::uint64_t offset, char* into, std::size_t count) const {
    if (offset < bytes.size()) return bytes.copy(into, count, offset);
    offset -= bytes.size();
    if (offset >= spooled) return 0;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, spooled - offset));
    for (;;) {
        const ssize_t read = pread(file, into, count, static_cast<off_t>(offset));
        if (read >= 0) return static_cast<std::size_t>(read);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot read a request back");
    }
}

bool Arrived::Reserve(Spool& to, std::uint64_t bytes) {
    if (!to.Reserve(bytes)) return false;
    spool = &to;
    reserved = bytes;
    file = to.Open();
    if (file >= 0) return true;
    const bool lacksHandles = errno == EMFILE || errno == ENFILE;
    GiveBack();
    isUnkept = !lacksHandles;
    return !lacksHandles;
}

bool Arrived::WriteAside(std::string_view more) {
    if (isUnkept) return false;
    while (file >= 0 && !more.empty() && more.size() <= reserved - spooled) {
        const ssize_t written = write(file, more.data(), more.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        spooled += written;
        more.remove_prefix(written);
    }
    if (more.empty()) return true;
    GiveBack();
    isUnkept = true;
    return false;
}

void Arrived::GiveBack() {
    if (file >= 0) spool->Close(std::exchange(file, -1));
    spooled = 0;
    if (spool) spool->reserved -= std::exchange(reserved, 0);
    spool = nullptr;
}

}  // namespace standins
