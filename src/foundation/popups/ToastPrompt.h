#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// A hint that fades in, stays a while, and fades out by itself.
class ToastPrompt : public Component {
public:
    static constexpr float TRANSITION_DURATION = 0.4f;

    /// `showDur` is the time between the fades. Showing it again starts over, and the earlier `onEndAction`
    /// is never called.
    void Show(float showDur, Action onEndAction = {});

private:
    Task ShowFor(float showDur, Action onEndAction);

    TaskSlot showTask;
};

}  // namespace foundation
