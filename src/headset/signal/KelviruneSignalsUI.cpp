/*
 * Recolours the lights every frame from the link's state, or greys them out while there is no
 * ready link. OnEnable looks up the manager and decides whether this generation's object stays
 * visible.
 */
#include "headset/signal/KelviruneSignalsUI.h"

#include "engine/scene/Object.h"
#include "headset/link/BKV_Manager.h"
#include "headset/link/Generation.h"

namespace headset {

void KelviruneSignalsUI::UpdateChannelStatus() {
    if (!bkvm || !bkvm->IsLinkReady()) return GreyOut();
    // A negative reading on this axis overrides the channel statuses: all channel lights turn red
    // and none counts as in contact, which makes the outline red too.
    const bool upsideDown = bkvm->GetAccel(1) < 0;
    int channelsInContact = 0;
    for (int channel = 0; channel < std::ssize(kvSignals); ++channel) {
        const bool inContact = !upsideDown && bkvm->GetChannelStatus(channel);
        kvSignals[channel]->color = inContact ? greenSignal : redSignal;
        if (inContact) ++channelsInContact;
    }
    if (outline) outline->color = OutlineColor(channelsInContact);
    if (ppgSignal) ppgSignal->color = bkvm->GetPPGStatus() ? greenSignal : redSignal;
}

void KelviruneSignalsUI::OnEnable() {
    if (!bkvm) bkvm = BKV_Manager::instance;
    if (!bkvm) return;
    isCapturingSignals = true;
    const std::string version = bkvm->GetConnectedKVVersion();
    Owner().SetActive(isKV2 ? IsSecondGeneration(version) : IsFirstGeneration(version));
}

void KelviruneSignalsUI::OnFrame() {
    isCapturingSignals ? UpdateChannelStatus() : GreyOut();
}

void KelviruneSignalsUI::GreyOut() {
    for (const auto& light : kvSignals) light->color = graySignal;
    if (outline) outline->color = graySignal;
    if (ppgSignal) ppgSignal->color = graySignal;
}

Color KelviruneSignalsUI::OutlineColor(int channelsInContact) const {
    // With 0 or 1 channels in contact the link's quality does not matter. From 2 on, it chooses
    // between green and yellow.
    if (channelsInContact < 2) return redSignal;
    return bkvm->GetGoodBTConnection() ? greenSignal : yellowSignal;
}

}  // namespace headset
