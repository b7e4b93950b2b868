/*
 * Raises the calling thread's nice value by one, which on Linux lowers its priority.
 */
#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace platform {

void LowerThreadPriority() {
    // Linux keeps nice values per thread, so with a thread id `PRIO_PROCESS` leaves the process's
    // other threads alone.
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + 1);
}

}  // namespace platform
