#include "standins/phone/PermissionService.h"

#include "platform/EventQueue.h"

namespace standins {

PermissionService::PermissionService(const PhoneOptions& options, platform::EventQueue& events)
    : events(events), usualState(options.allPermissions), states(options.permissions) {}

bool PermissionService::IsGranted(const std::string& permission) const {
    return StateOf(permission) == PermissionState::Granted;
}

void PermissionService::Request(const std::string& permission) {
    requests.push_back(permission);
    const PermissionState state = StateOf(permission);
    if (dialog || state == PermissionState::Granted || state == PermissionState::Blocked) return;

    dialog = Dialog{permission};
    dialogs.push_back(permission);
    events.Post(platform::FocusEvent{.hasFocus = false});
}

void PermissionService::Set(const std::string& permission, PermissionState state) {
    const std::scoped_lock lock(mutex);
    states[permission] = state;
}

void PermissionService::SetAll(PermissionState state) {
    const std::scoped_lock lock(mutex);
    usualState = state;
    states.clear();
}

void PermissionService::Advance(float seconds) {
    if (!dialog) return;
    dialog->secondsLeft -= seconds;
    if (dialog->secondsLeft > 0) return;

    if (StateOf(dialog->permission) == PermissionState::WillAccept)
        Set(dialog->permission, PermissionState::Granted);
    dialog.reset();
    events.Post(platform::FocusEvent{.hasFocus = true});
}

PermissionState PermissionService::StateOf(const std::string& permission) const {
    const std::scoped_lock lock(mutex);
    const auto found = states.find(permission);
    return found == states.end() ? usualState : found->second;
}

}  // namespace standins
