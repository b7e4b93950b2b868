#include "headset/signal/EnableOnlyOnKV2Connected.h"

#include "engine/scene/Object.h"
#include "formats/Text.h"
#include "headset/link/BKV_Manager.h"

namespace headset {

void EnableOnlyOnKV2Connected::OnStart() {
    bkvm = BKV_Manager::instance;
    canvasGroup = Owner().Get<AlphaGroup>();
}

void EnableOnlyOnKV2Connected::OnFrame() {
    const bool offered = formats::Contains(bkvm->GetConnectedKVVersion(), "2") != reverseCondition;
    canvasGroup->interactable = canvasGroup->catchesTouches = offered;
    canvasGroup->SetAlpha(offered ? 1 : 0);
}

}  // namespace headset
