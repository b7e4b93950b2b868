/*
 * Makes a chosen run of file system calls fail with EIO. Each `__wrap_` function asks `Fails`
 * first and goes on to the `__real_` one unless told to fail. The constructor installs the one
 * plan that the wrappers share, under a mutex, and the destructor removes it; with no plan, calls
 * pass uncounted.
 */
#include "faults/FailingDisk.h"

#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace faults {
namespace {

struct Plan {
    int first;
    int last;
    int next = 0;
    std::set<std::string> failed;
};

std::mutex mutex;
std::optional<Plan> plan;

bool Fails(const char* call) {
    const std::lock_guard lock(mutex);
    if (!plan) return false;
    // Counts the call before looking at the range, so passing calls advance it too: with `first` 2
    // and `last` 3, calls 0 and 1 pass, 2 and 3 fail, and 4 passes.
    const int number = plan->next++;
    if (number < plan->first || number > plan->last) return false;
    plan->failed.insert(call);
    errno = EIO;
    return true;
}

}  // namespace

FailingDisk::FailingDisk(int first, int last) {
    const std::lock_guard lock(mutex);
    plan = Plan{first, last};
}

FailingDisk::~FailingDisk() {
    const std::lock_guard lock(mutex);
    plan.reset();
}

std::set<std::string> FailingDisk::Failed() const {
    const std::lock_guard lock(mutex);
    return plan->failed;
}

#define WRAP(Result, call, parameters, arguments)           \
    extern "C" Result __real_##call parameters;             \
    extern "C" Result __wrap_##call parameters {            \
        return Fails(#call) ? -1 : __real_##call arguments; \
    }

WRAP(int, access, (const char* path, int mode), (path, mode))
WRAP(int, fsync, (int file), (file))
WRAP(int, mkdir, (const char* path, mode_t mode), (path, mode))
WRAP(ssize_t, read, (int file, void* bytes, size_t count), (file, bytes, count))
WRAP(int, rename, (const char* from, const char* to), (from, to))
WRAP(int, unlink, (const char* path), (path))
// In small pieces, so that a failure can leave half a file.
WRAP(ssize_t, write, (int file, const void* bytes, size_t count), (file, bytes, count < 200 ? count : 200))

extern "C" int __real_open(const char* path, int flags, ...);
extern "C" int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // The caller passes a mode only along with O_CREAT; reading an argument that was not passed
    // would be undefined.
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return Fails("open") ? -1 : __real_open(path, flags, mode);
}

}  // namespace faults
