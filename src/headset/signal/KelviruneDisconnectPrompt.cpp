/*
 * Moves the overlay from a reconnecting box to a taller one with a way home, or to the success
 * message. One task slot runs the timed part, and connection events restart or stop it while the
 * component is enabled.
 */
#include "headset/signal/KelviruneDisconnectPrompt.h"

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Waits.h"
#include "headset/link/BKV_Manager.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace headset {
namespace {

constexpr float GROW_SECONDS = 0.4f;

}  // namespace

void KelviruneDisconnectPrompt::ShowConnectionSuccessfulPrompt() {
    // A task left running would later reopen the connecting box over the success message.
    promptTask.Stop();
    connectingPromptUI->SetActive(false);
    connectionSuccessfulPrompt->SetActive(true);
}

void KelviruneDisconnectPrompt::OnEnable() {
    if (const auto& manager = KelviruneConnectionManager::instance) {
        manager->e_OnConnectBroken.Add(*this, &KelviruneDisconnectPrompt::ShowConnectingPrompt);
        manager->e_OnConnectSuccessful.Add(*this, &KelviruneDisconnectPrompt::ShowConnectionSuccessfulPrompt);
    }
    // A link lost before this was enabled raises no further event, so the state is checked once
    // here.
    if (!BKV_Manager::instance->IsLinkReady()) ShowConnectingPrompt();
}

void KelviruneDisconnectPrompt::OnDisable() {
    promptTask.Stop();
    if (const auto& manager = KelviruneConnectionManager::instance) {
        manager->e_OnConnectBroken.Remove(*this);
        manager->e_OnConnectSuccessful.Remove(*this);
    }
}

Task KelviruneDisconnectPrompt::Prompt() {
    co_await Until([this] { return !dontPromptIfThisObjActive || !dontPromptIfThisObjActive->IsActive(); });
    bg->SetActive(true);
    connectionSuccessfulPrompt->SetActive(false);
    OfferWayHome(false);
    connectingPromptUI->SetActive(true);
    co_await Seconds(RECONNECT_WAITTIME);
    // The height runs from 300 to 375, about 337.5 after 0.2 seconds. The last step can fall short
    // of the end, and OfferWayHome then sets the exact height.
    for (float t = 0; t < 1; t += FrameTime() / GROW_SECONDS) {
        SetBoxHeight(Lerp(UNEXPANDED_SIZE_Y, EXPANDED_SIZE_Y, t));
        co_await NextFrame();
    }
    OfferWayHome(true);
}

void KelviruneDisconnectPrompt::OfferWayHome(bool offered) {
    SetBoxHeight(offered ? EXPANDED_SIZE_Y : UNEXPANDED_SIZE_Y);
    returnToBrelinCenterOptionUI->SetActive(offered);
    loadingUI->SetActive(!offered);
}

void KelviruneDisconnectPrompt::SetBoxHeight(float height) {
    RectTransform& box = connectingPromptUI->Transform();
    box.SetSizeDelta({box.SizeDelta().x, height});
}

}  // namespace headset
