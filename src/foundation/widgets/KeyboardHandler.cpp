/*
 * Remembers whether the text has changed and, 0.15 seconds after editing ends on a phone,
 * activates the next field.
 */
#include "foundation/widgets/KeyboardHandler.h"

#include "platform/DeviceFacts.h"

namespace foundation {
namespace {

constexpr float KEYBOARD_CLOSES_SECONDS = 0.15f;

}  // namespace

void KeyboardHandler::OnCreate() {
    auto& current = Owner().Get<InputField>();
    current.onValueChanged.Add(*this, [this](const std::string&) { valueChanged = true; });
    current.onEndEdit.Add(*this, [this](const std::string&) {
        if (Device().facts.isMobile) Start(MoveOn());
    });
}

Task KeyboardHandler::MoveOn() {
    co_await Seconds(KEYBOARD_CLOSES_SECONDS);
    if (!nextTarget || !valueChanged) co_return;
    nextTarget->Activate();
    // Cleared after the hand-over, so that leaving the field again without a new change does not
    // open the next one.
    valueChanged = false;
}

}  // namespace foundation
