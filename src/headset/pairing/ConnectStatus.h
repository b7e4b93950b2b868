#pragma once

#include <string_view>

#include "headset/Prelude.h"

namespace headset {

/// The words with which the connection manager answers a connect request.
namespace ConnectStatus {
inline constexpr std::string_view SUCCESS = "SUCCESS";
inline constexpr std::string_view CURRENTLYCONNECTING = "CURRENTLYCONNECTING";
inline constexpr std::string_view ALREADYCONNECTED = "ALREADYCONNECTED";
inline constexpr std::string_view DISCONNECTFIRST = "DISCONNECTFIRST";
inline constexpr std::string_view INACTIVE = "INACTIVE";
}  // namespace ConnectStatus

/// Tells the user why a request was refused. For any other word it shows nothing.
void ShowStatusPopUp(std::string_view status, Action onOk = {});

}  // namespace headset
