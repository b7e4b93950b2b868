#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "platform/Permissions.h"
#include "standins/phone/PhoneOptions.h"

namespace platform {
class EventQueue;
}

namespace standins {

/// Android's run-time permissions, with a user who answers each dialog after a moment. `IsGranted` is safe
/// on any thread; the rest belongs to the main thread.
class PermissionService : public platform::Permissions {
public:
    static constexpr float DIALOG_SECONDS = 0.5f;

    PermissionService(const PhoneOptions& options, platform::EventQueue& events);

    bool IsGranted(const std::string& permission) const override;
    /// Like Android, it ignores a request that comes while a dialog is open.
    void Request(const std::string& permission) override;

    void Set(const std::string& permission, PermissionState state);
    void SetAll(PermissionState state);

    void Advance(float seconds);
    /// Takes an open dialog away unanswered, as the end of the app does.
    void DismissDialog() { dialog.reset(); }

    bool IsAsking() const override { return dialog.has_value(); }

    /// Every permission that was requested, and those of them that showed a dialog, in order.
    std::vector<std::string> requests;
    std::vector<std::string> dialogs;

private:
    struct Dialog {
        std::string permission;
        float secondsLeft = DIALOG_SECONDS;
    };

    PermissionState StateOf(const std::string& permission) const;

    platform::EventQueue& events;
    std::optional<Dialog> dialog;

    mutable std::mutex mutex;
    PermissionState usualState;
    std::map<std::string, PermissionState> states;
};

}  // namespace standins
