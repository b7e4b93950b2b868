#pragma once

#include "engine/scene/Component.h"
#include "headset/Prelude.h"

namespace headset {

/// Opens the main menu's headband tab for a scene that is on its way there. It outlives that scene.
class ConnectionPanelRedirect : public Component {
public:
    /// The newest one.
    static inline Ref<ConnectionPanelRedirect> instance;

    /// Waits for as long as there is no main menu.
    void RedirectToConnectionPanel() { instance->Start(Redirect()); }

private:
    void OnCreate() override;
    static Task Redirect();
};

}  // namespace headset
