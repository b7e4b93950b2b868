/*
 * Polls the connected headset's version every frame and shows or hides the group to match, so no
 * connection event is needed.
 */
#include "headset/signal/EnableOnlyOnKV2Connected.h"

#include "engine/scene/Object.h"
#include "headset/link/BKV_Manager.h"
#include "headset/link/Generation.h"

namespace headset {

void EnableOnlyOnKV2Connected::OnStart() {
    bkvm = BKV_Manager::instance;
    canvasGroup = Owner().Get<AlphaGroup>();
}

void EnableOnlyOnKV2Connected::OnFrame() {
    // Comparing with != inverts the answer when reverseCondition is set.
    const bool offered = IsSecondGeneration(bkvm->GetConnectedKVVersion()) != reverseCondition;
    canvasGroup->interactable = canvasGroup->catchesTouches = offered;
    canvasGroup->SetAlpha(offered ? 1 : 0);
}

}  // namespace headset
