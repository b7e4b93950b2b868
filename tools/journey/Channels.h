#pragma once

namespace journey {

/// How many channels of each audio pool are taken, as the pools themselves count them.
struct ChannelsInUse {
    int music = 0;
    int sounds = 0;
    int sequences = 0;

    int Total() const { return music + sounds + sequences; }
};

/// None while the app is not running.
ChannelsInUse CountChannelsInUse();

}  // namespace journey
