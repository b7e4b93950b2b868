#pragma once

#include <optional>
#include <string_view>

/// A connect id is a Bluetooth address, alone or followed by "_" and a tag that names the device's family.

namespace headset {

/// The numbers are the plug-in's.
enum class ConnectionType { Headset = 0, MageneSensor = 1 };

std::string_view AddressOf(std::string_view connectId);
/// Empty for a family that the plug-in cannot connect.
std::optional<ConnectionType> ConnectionTypeOf(std::string_view connectId);

}  // namespace headset
