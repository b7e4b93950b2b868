#pragma once

#include "engine/scene/SceneDirector.h"
#include "engine/ui/controls/Button.h"
#include "foundation/scrolling/VerticalScrollSnap.h"
#include "headset/Prelude.h"

namespace headset {

/// Makes the button on its object page the scene's vertical scroll view to its own entry.
class KelviruneButton : public Component {
public:
    /// The view was on this entry already when it was last tapped.
    bool isInteractable = false;

    void OnClick() { isInteractable = scrollSnap->ToggleButton(Owner().SiblingIndex()); }

private:
    void OnStart() override {
        scrollSnap = Scenes().Root().FindBelow<VerticalScrollSnap>();
        Owner().Get<Button>().onClick.Add(*this, &KelviruneButton::OnClick);
    }

    Ref<VerticalScrollSnap> scrollSnap;
};

}  // namespace headset
