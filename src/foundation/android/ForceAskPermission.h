#pragma once

#include <array>

#include "foundation/Prelude.h"

namespace foundation {

/// Asks, one dialog at a time, for the permissions that the headband link needs, and then switches
/// Bluetooth on. It does so by itself at launch. Kept across scenes; the newest copy takes the slot.
class ForceAskPermission : public Component {
public:
    static inline Ref<ForceAskPermission> instance;

    /// The sequence has ended, whatever the user answered.
    Event<> actionAfterAskAllPermission;

    /// Starts the sequence over.
    void RequestAllPermissions();
    /// Whether every permission is held. If not, a pop-up tells the user, and the first missing one is
    /// requested unless it has been already.
    bool PermissionCheck();

    static int getSDKInt();
    static void setBluetoothEnabled();

private:
    static constexpr int PERMISSION_COUNT = 5;

    void OnCreate() override;
    void OnStart() override { RequestAllPermissions(); }
    void OnAppFocus(bool hasFocus) override;

    Task AskInTurn();
    Task AskAndAwaitAnswer(int index);
    void TestAndAskOnce(int index);
    static bool CountsAsGranted(int index);

    TaskSlot requestAllPermissionsTask;
    bool requestsOngoing = false;
    bool goNextRequest = false;
    bool minimized = false;
    std::array<bool, PERMISSION_COUNT> permissions{};
    std::array<bool, PERMISSION_COUNT> permissionsAsked{};
};

}  // namespace foundation
