#pragma once

#include "engine/scene/Component.h"
#include "headset/Prelude.h"

namespace headset {

/// An overlay for screens that need the headset. It says that the link is lost, offers a way home after a
/// while, and turns into a success message when the link is back.
class KelviruneDisconnectPrompt : public Component {
public:
    static constexpr float UNEXPANDED_SIZE_Y = 300;
    static constexpr float EXPANDED_SIZE_Y = 375;
    static constexpr float RECONNECT_WAITTIME = 15;

    /// The box, whose height is set here.
    Ref<Object> connectingPromptUI;
    Ref<Object> returnToBrelinCenterOptionUI;
    Ref<Object> loadingUI;
    Ref<Object> bg;
    Ref<Object> connectionSuccessfulPrompt;
    /// Optional: the prompt waits while this is shown.
    Ref<Object> dontPromptIfThisObjActive;

    void ShowConnectingPrompt() { Restart(promptTask, Prompt()); }
    void ShowConnectionSuccessfulPrompt();

private:
    void OnEnable() override;
    void OnDisable() override;
    Task Prompt();
    void OfferWayHome(bool offered);
    void SetBoxHeight(float height);

    TaskSlot promptTask;
};

}  // namespace headset
