#pragma once

#include <set>

#include "platform/Screen.h"

namespace standins {

/// Keeps what the app has asked of the screen. A desktop window neither sleeps nor turns.
class PhoneScreen : public platform::Screen {
public:
    using Orientation = platform::Orientation;

    void SetNeverSleep(bool value) override { neverSleep = value; }
    void SetOrientation(Orientation value) override { orientation = value; }

    void AllowRotationTo(Orientation target, bool allowed) override {
        if (allowed)
            allowedRotations.insert(target);
        else
            allowedRotations.erase(target);
    }

    bool neverSleep = false;
    Orientation orientation = Orientation::AutoRotation;
    std::set<Orientation> allowedRotations{Orientation::Portrait, Orientation::LandscapeLeft,
                                           Orientation::LandscapeRight};
};

}  // namespace standins
