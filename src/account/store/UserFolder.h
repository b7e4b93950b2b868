#pragma once

#include <string>

namespace account {

/// The name of a user's folder: an ordinary address as it is, any other escaped. It is one path component,
/// and neither another user's nor that of anything else in the data folder.
std::string UserFolderName(const std::string& email);

}  // namespace account
