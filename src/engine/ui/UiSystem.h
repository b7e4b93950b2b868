#pragma once

#include <vector>

#include "engine/Basics.h"
#include "engine/ui/Layer.h"
#include "engine/ui/controls/KeyboardTarget.h"
#include "engine/ui/controls/PointerRouter.h"
#include "platform/EventQueue.h"

namespace engine {

/// The screen as a whole: its layers, their layout, and who gets the fingers and the keyboard.
class UiSystem {
public:
    void Add(Layer& layer);
    void Remove(Layer& layer);

    void InvalidateLayout() { layoutIsStale = true; }
    /// The engine does this each frame; call it to read sizes right after a change.
    void UpdateLayout();

    /// The topmost object that takes a touch at this point, in canvas units.
    Object* HitTest(Vec2 point) const;
    /// Whether a tap that began there now would act, as far as `Reach` goes.
    bool WouldTakeTapAt(Vec2 point) const {
        return pointers.reach.WouldTakeTap(PointerRouter::PressTarget(HitTest(point)), point);
    }

    /// See `Reach::Renew`.
    void RenewReach(const Object& root) { pointers.reach.Renew(root); }

    KeyboardTarget* Focused() const { return focused.Get(); }
    /// Null takes the keyboard away.
    void Focus(KeyboardTarget* target);

private:
    friend class Engine;

    platform::DisplayList Draw() const;
    /// After the layout of each frame.
    void SurveyReach();

    /// False for a press that may not act, on the canvases or on the world under them.
    bool Handle(const platform::TouchEvent& touch);
    void Handle(const platform::WheelEvent& wheel);
    /// True when the focused control used the key.
    bool Handle(const platform::KeyEvent& key);
    void Handle(const platform::TextEvent& text);
    void Handle(const platform::CompositionEvent& composition);

    std::vector<Layer*> layers;
    PointerRouter pointers;
    Ref<KeyboardTarget> focused;
    Vec2 laidOutScreenSize;
    bool layoutIsStale = true;
};

UiSystem& Ui();

}  // namespace engine
