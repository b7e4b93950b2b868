#pragma once

#include "foundation/popups/PopUpPanel.h"
#include "support/Stage.h"

namespace support {

/// A bare pop-up panel that fades for 0.4 s and whose buttons can be tapped. Its message box is 60 high.
foundation::PopUpPanel& AddPopUpPanel(Stage& stage);

}  // namespace support
