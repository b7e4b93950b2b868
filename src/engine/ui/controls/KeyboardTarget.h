#pragma once

#include <string>

#include "engine/ui/controls/Control.h"
#include "platform/EventQueue.h"

namespace engine {

/// A control that can hold the keyboard, through `UiSystem::Focus`. A press outside it takes that away.
class KeyboardTarget : public Control {
public:
    virtual void OnFocusGained() = 0;
    virtual void OnFocusLost() = 0;
    /// False leaves the key to the rest of the app.
    virtual bool OnKey(const platform::KeyEvent& key) = 0;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnComposition(const std::string& text) = 0;
};

}  // namespace engine
