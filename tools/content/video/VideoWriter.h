#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace content::video {

/// Where one plane of a frame is to be written.
struct PlaneView {
    std::uint8_t* samples;
    int stride;
};

/// Y, then Cb and Cr at half the size, all over the full range as in JPEG.
using FrameView = std::array<PlaneView, 3>;

struct Format {
    /// Both even.
    int width;
    int height;
    int framesPerSecond;
    int frameCount;
};

/// Writes H.264 in an MP4 file, asking for each frame in turn. Throws `platform::FileError`.
void WriteVideo(const std::string& path, const Format& format,
                const std::function<void(int number, const FrameView&)>& paint);

}  // namespace content::video
