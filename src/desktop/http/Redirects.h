#pragma once

#include <optional>
#include <string>

#include "platform/Http.h"

namespace desktop {

/// The request that follows a redirect to the absolute address `target`. Nothing when following it would
/// leave https, or take the request's body to another host.
std::optional<platform::HttpRequest> Redirected(platform::HttpRequest request, int status,
                                                const std::string& target);

}  // namespace desktop
