#pragma once

namespace headset {

/// A flag as the link's log lines spell it.
constexpr const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace headset
