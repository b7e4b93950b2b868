#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "headset/Prelude.h"

namespace headset {

/// Lets a button show and hide a connection screen in turn.
class ConnectionScreenScript : public Component {
public:
    Ref<Image> connectionScreen;
    /// Whether the next press shows it.
    bool kvBtnToggle = false;

    void KV_ConnectionPanelToggle() {
        connectionScreen->Owner().SetActive(kvBtnToggle);
        kvBtnToggle = !kvBtnToggle;
    }
};

}  // namespace headset
