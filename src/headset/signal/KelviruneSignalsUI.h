#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "headset/Prelude.h"

namespace headset {

class BKV_Manager;

/// The signal lights of one headset generation. When enabled while no headset of that generation is
/// connected, it hides its object.
class KelviruneSignalsUI : public Component {
public:
    bool isKV2 = false;
    /// In channel order.
    std::vector<Ref<Graphic>> kvSignals;
    /// Optional: the fit and the link as a whole.
    Ref<Graphic> outline;
    /// Optional: whether a pulse is found.
    Ref<Graphic> ppgSignal;
    Color greenSignal, redSignal, graySignal, yellowSignal;

    void UpdateChannelStatus();

private:
    void OnEnable() override;
    void OnDisable() override { isCapturingSignals = false; }
    void OnFrame() override;
    void GreyOut();
    Color OutlineColor(int channelsInContact) const;

    Ref<BKV_Manager> bkvm;
    bool isCapturingSignals = false;
};

}  // namespace headset
