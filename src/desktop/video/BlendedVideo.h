#pragma once

#include "desktop/video/VideoDecoder.h"
#include "platform/Videos.h"

namespace desktop {

class ScalableStill;

/// Fades each frame of a clip into the next, so that a few frames a second, or a slow speed, look smooth.
/// The clip lasts from its first frame to its last: one that loops ends on the picture that it began with.
class BlendedVideo final : public platform::Video {
public:
    explicit BlendedVideo(std::unique_ptr<VideoDecoder> decoder) : decoder(std::move(decoder)) {}

    double Length() const override { return (decoder->FrameCount() - 1) / decoder->FramesPerSecond(); }
    std::shared_ptr<const platform::Picture> FrameAt(double seconds) override;

private:
    struct Numbered {
        int number = -1;
        std::shared_ptr<ScalableStill> still;
    };

    Numbered Fetch(int number);

    std::unique_ptr<VideoDecoder> decoder;
    Numbered earlier;
    Numbered later;
    double shownMoment = -1;
    std::shared_ptr<const platform::Picture> shown;
};

}  // namespace desktop
