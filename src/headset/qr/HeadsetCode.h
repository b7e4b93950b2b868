#pragma once

#include <optional>
#include <string>

namespace headset {

/// What the QR code on a second-generation headset says: a marker, and then its scan address.
struct HeadsetCode {
    /// All that follows the last marker.
    std::string tail;
    /// The tail without white space around it, in the letter case that it has.
    std::string address;

    /// Takes a text without slashes. None for a code of something else.
    static std::optional<HeadsetCode> Parse(const std::string& text);
};

}  // namespace headset
