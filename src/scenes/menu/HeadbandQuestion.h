#pragma once

#include "account/screens/UserAccountPanel.h"
#include "scenes/Prelude.h"

namespace scenes {

/// Asks whether to connect the headband now. Hidden at first.
UIObject& BuildHeadbandQuestion(Object& canvas, UserAccountPanel& switcher);

}  // namespace scenes
