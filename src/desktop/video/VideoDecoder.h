#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace desktop {

/// One decoded frame: Y, then Cb and Cr at half the size, all over the full range as in JPEG.
struct Still {
    int width = 0;
    int height = 0;
    std::array<const std::uint8_t*, 3> planes{};
    std::array<int, 3> strides{};
    /// Keeps the planes alive.
    std::shared_ptr<const void> storage;
};

/// The frames of one file, by their numbers.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// At least two.
    virtual int FrameCount() const = 0;
    virtual double FramesPerSecond() const = 0;
    /// Throws `platform::FileError`.
    virtual Still Decode(int number) = 0;
};

}  // namespace desktop

/// The module's entry point. The caller owns the result. Throws `platform::FileError`.
extern "C" desktop::VideoDecoder* MaruvaOpenVideo(const char* path);
