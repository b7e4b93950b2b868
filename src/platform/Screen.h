#pragma once

namespace platform {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The phone's own say over its screen: when it sleeps and how it turns.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void SetNeverSleep(bool neverSleep) = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    /// Whether `AutoRotation` may turn to that orientation.
    virtual void AllowRotationTo(Orientation orientation, bool allowed) = 0;
};

}  // namespace platform
