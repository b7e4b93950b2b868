#pragma once

#include "account/screens/UserAccountPanel.h"
#include "engine/ui/controls/Button.h"
#include "platform/BuildSettings.h"
#include "scenes/Prelude.h"

namespace scenes {

struct SignUpWizard {
    /// Hidden at first.
    UIObject& panel;
    /// The first step's way back, which is the caller's to bind.
    Button& leave;
};

SignUpWizard BuildSignUpWizard(Object& canvas, UserAccountPanel& switcher, const platform::LegalLinks& links);

}  // namespace scenes
