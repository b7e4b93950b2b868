#pragma once

#include "foundation/Prelude.h"

namespace foundation::InputHandlers {

/// The app-wide switch for using several fingers at once. Kept across scenes; the newest copy takes the slot.
class MultitouchHandler : public Component {
public:
    static inline Ref<MultitouchHandler> instance;

    /// Its value at creation is the default.
    bool multitouchEnabled = false;
    /// Raising it restores the default.
    Event<> e_OnUnloadScene;

    void SetMultitouch(bool enableMultitouch);
    void ResetMultitouch() { SetMultitouch(defaultValue); }

private:
    void OnCreate() override;

    bool defaultValue = false;
};

/// Overrides the handler's default for as long as its scene is open.
class SetMultitouchBehaviour : public Component {
public:
    bool TempoararilyEnableMultitouch = true;

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace foundation::InputHandlers
