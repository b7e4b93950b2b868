#pragma once

#include <string_view>

/// A headband's scan name and its version text both hold the digit of its generation.

namespace headset {

inline bool IsFirstGeneration(std::string_view version) {
    return version.find('1') != std::string_view::npos;
}

inline bool IsSecondGeneration(std::string_view version) {
    return version.find('2') != std::string_view::npos;
}

}  // namespace headset
