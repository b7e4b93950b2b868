#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"
#include "platform/Videos.h"

namespace engine {

/// Names one of the clips shipped with the app. Nothing is read until a player takes it.
struct VideoClip {
    std::string name;
    /// Optional. Shown in its place when the clip cannot be read.
    Sprite poster;
};

/// Covers its rectangle with a silent clip. Its position follows the engine's clock while it is running and
/// playing, and frames are decoded only when they are drawn. A clip that cannot be read is logged once.
class VideoPlayer : public Graphic {
public:
    /// Otherwise it stays on its last frame.
    bool isLooping = false;
    float playbackSpeed = 1;

    /// Shows its first frame, paused.
    void SetClip(VideoClip newClip);
    /// In seconds, whatever the speed. Zero without a clip that could be opened.
    float ClipLength() const { return static_cast<float>(length); }
    /// In seconds of the clip.
    double Position() const { return position; }

    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

    void Paint(const Painter& painter) const override;

private:
    void OnFrame() override;

    Sprite CurrentFrame() const;
    void GiveUp(const std::exception& error) const;

    VideoClip clip;
    /// Dropped when it turns out to be damaged, which may be as late as when it is drawn.
    mutable std::unique_ptr<platform::Video> video;
    double length = 0;
    double position = 0;
    bool isPlaying = false;
};

}  // namespace engine
