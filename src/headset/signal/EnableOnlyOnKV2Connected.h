#pragma once

#include "engine/ui/graphics/AlphaGroup.h"
#include "headset/Prelude.h"

namespace headset {

class BKV_Manager;

/// Offers the alpha group on its object only while a second-generation headset is connected.
class EnableOnlyOnKV2Connected : public Component {
public:
    /// Only while none is, instead.
    bool reverseCondition = false;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<BKV_Manager> bkvm;
    Ref<AlphaGroup> canvasGroup;
};

}  // namespace headset
