#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Narrows the camera on its object to 9:16, between bars. It does so once, when it starts: in a window that
/// is resized later the bars keep their share, and the picture its proportions.
class FixedAspectRatio : public Component {
private:
    void OnStart() override;
};

}  // namespace foundation
