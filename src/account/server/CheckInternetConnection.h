#pragma once

#include "account/Prelude.h"

namespace account {

/// The app-wide probe: does the profile's server answer?
class CheckInternetConnection : public Component {
public:
    /// The values of `PingServerResult`.
    static constexpr int REACHABLE = 1;
    static constexpr int TIMED_OUT = 0;
    static constexpr int UNREACHABLE = -1;

    static constexpr float WAIT_TIMEOUT = 5;

    static inline Ref<CheckInternetConnection> instance;

    /// Await it inside the caller's task. It also gives its result, which no other probe can have replaced.
    TaskOf<int> PingServer();

    /// Of the last probe that ended.
    int PingServerResult() const { return pingServerResult; }
    bool HasInternet() const { return pingServerResult == REACHABLE; }

private:
    void OnCreate() override;

    int pingServerResult = TIMED_OUT;
};

}  // namespace account
