#pragma once

#include "platform/Clock.h"

namespace desktop {

/// The machine's date, time and time zone.
class SystemClock final : public platform::Clock {
public:
    platform::DateTime UtcNow() const override;
    platform::DateTime ToLocal(platform::DateTime utc) const override;
};

}  // namespace desktop
