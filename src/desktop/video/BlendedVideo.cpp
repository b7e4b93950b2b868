/*
 * Shows a moment of a clip as a blend of the two frames around it. Moments are rounded down to
 * steps of 1/30 s, and both the last picture and its two stills are kept, so playing forward
 * decodes few frames twice.
 */
#include "desktop/video/BlendedVideo.h"

#include <algorithm>
#include <cmath>

#include "desktop/video/VideoPicture.h"

namespace desktop {
namespace {

/// For each second of the clip. Every one of them repaints all that lies over the video.
constexpr double PICTURES_PER_SECOND = 30;

}  // namespace

std::shared_ptr<const platform::Picture> BlendedVideo::FrameAt(double seconds) {
    const double moment =
        std::clamp(std::floor(seconds * PICTURES_PER_SECOND) / PICTURES_PER_SECOND, 0.0, Length());
    // At 0.04 s and 0.05 s the moment is 1/30 s, and the same picture is returned.
    if (moment == shownMoment) return shown;

    const double frame = moment * decoder->FramesPerSecond();
    // Leaves room for `number + 1`, so the clip needs two frames or more. At the end of 10 frames,
    // `frame` is 9 and `number` 8, a blend of 1.
    const int number = std::min(static_cast<int>(frame), decoder->FrameCount() - 2);
    // Held apart until `later` is fetched: on a step back by one, that is the still in `earlier`.
    Numbered first = Fetch(number);
    later = Fetch(number + 1);
    earlier = std::move(first);

    shownMoment = moment;
    return shown = std::make_shared<VideoPicture>(earlier.still, later.still, frame - number);
}

BlendedVideo::Numbered BlendedVideo::Fetch(int number) {
    if (number == earlier.number) return earlier;
    if (number == later.number) return later;
    return {number, std::make_shared<ScalableStill>(decoder->Decode(number))};
}

}  // namespace desktop
