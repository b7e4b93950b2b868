#pragma once

#include <string>
#include <string_view>

/// Rules for the addresses from which an update comes.
namespace account {

/// An https address, or an http address on this very device.
bool IsSecureLink(std::string_view link);

/// The link's last path segment, from the word "Maruva" on if it has it. Always a single, harmless name.
std::string PackageFileName(std::string_view link);

}  // namespace account
