#pragma once

namespace platform {

/// Puts the calling thread just below normal priority, where the system allows it.
void LowerThreadPriority();

}  // namespace platform
