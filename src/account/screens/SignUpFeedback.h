#pragma once

#include "account/Prelude.h"
#include "account/session/RegistrationFeedback.h"

namespace account {

class SignUpManager;

/// Tells the user how a registration ended. It lives beside the `SignUpManager`.
class SignUpFeedback : public Component {
public:
    using Feedback = RegistrationFeedback;

    static inline Ref<SignUpFeedback> instance;

    void SignUpCallback(Feedback feedback);

private:
    void OnCreate() override;

    Ref<SignUpManager> signUpManager;
};

}  // namespace account
