#pragma once

#include <string>
#include <vector>

namespace journey::wander {

/// What a person, a keyboard or a paste may put into a field that the app's authors did not have in mind:
/// very long text, right-to-left and combining marks, emoji, control characters, and the metacharacters of
/// SQL, JSON, format strings and paths.
const std::vector<std::string>& HostileTexts();

}  // namespace journey::wander
