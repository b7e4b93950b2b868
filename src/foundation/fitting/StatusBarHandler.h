#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Shows the system bars over the app on a tall screen, and keeps a rectangle clear of them. On other screens
/// it hides them. It decides once, when it is created.
class StatusBarHandler : public Component {
public:
    Ref<RectTransform> rt;
    bool padBottom = false;

private:
    void OnCreate() override;
};

}  // namespace foundation
