/*
 * Runs a clip's position on the frame clock and fetches the picture for that position when
 * painting. Opening and decoding can both fail; either way GiveUp drops the video and the poster
 * takes over.
 */
#include "engine/ui/graphics/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/graphics/Image.h"
#include "platform/Files.h"

namespace engine {

void VideoPlayer::SetClip(VideoClip newClip) {
    clip = std::move(newClip);
    // Cleared before opening, so that a failure leaves a length of zero, at which OnFrame does
    // nothing.
    video = nullptr;
    length = position = 0;
    isPlaying = false;
    if (clip.name.empty()) return;
    try {
        video = Device().videos.Open(clip.name);
        length = video->Length();
    } catch (const platform::FileError& error) {
        GiveUp(error);
    }
}

void VideoPlayer::OnFrame() {
    if (!isPlaying || length <= 0 || playbackSpeed <= 0) return;
    position += static_cast<double>(FrameTime()) * playbackSpeed;
    // With a length of 10, a position of 10.5 becomes 0.5 when looping and 10 otherwise; isPlaying
    // stays true at the end.
    position = isLooping ? std::fmod(position, length) : std::min(position, length);
}

void VideoPlayer::Paint(const Painter& painter) const {
    PaintSprite(painter, CurrentFrame(), Image::Fit::Cover, color);
}

Sprite VideoPlayer::CurrentFrame() const {
    try {
        if (video) return video->FrameAt(position);
    } catch (const platform::FileError& error) {
        GiveUp(error);
    }
    return clip.poster;
}

void VideoPlayer::GiveUp(const std::exception& error) const {
    LogWarning("The video \"{}\" cannot be played: {}", clip.name, error.what());
    // With no video left, later paints go straight to the poster and do not log again.
    video = nullptr;
}

}  // namespace engine
