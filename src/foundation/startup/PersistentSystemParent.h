#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// The root under which the app-wide objects outlive every scene. It sets the frame rate.
class PersistentSystemParent : public Component {
public:
    static inline Ref<PersistentSystemParent> instance;

private:
    void OnCreate() override;
};

}  // namespace foundation
