#pragma once

#include <string_view>

#include "platform/Sound.h"

namespace desktop {

/// An Ogg Vorbis file in memory. Opening one reads its first page and its last, and nothing between.
class OggClip : public platform::AudioClip {
public:
    /// Throws `std::runtime_error` for another format, more than two channels, or a file that is cut short.
    OggClip(std::string name, std::string bytes);

    const std::string& Name() const override { return name; }
    float Length() const override { return length; }
    std::string_view Bytes() const { return bytes; }

private:
    const std::string name;
    const std::string bytes;
    float length = 0;
};

}  // namespace desktop
