#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Closes the panels directly below it, so that each visit begins with none of them open.
class AccountActivePanelController : public Component {
private:
    void OnCreate() override { CloseChildren(); }
    void OnDisable() override { CloseChildren(); }

    void CloseChildren() {
        for (Object* child : Owner().Children()) child->SetActive(false);
    }
};

}  // namespace foundation
