#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// Moves its object under another parent when it is enabled, without any change on the screen.
class ParentToObjectWhenEnabled : public Component {
public:
    Ref<Object> parent;

private:
    void OnEnable() override;
};

}  // namespace foundation
