#pragma once

namespace account {

/// How a registration ended.
enum class RegistrationFeedback {
    SignUpComplete,
    AccountNotActivated,
    InvalidAccountInfo,
    EmailTaken,
    NoInternet,
    ServerBusy,
};

}  // namespace account
