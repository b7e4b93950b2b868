#pragma once

#include "account/Prelude.h"
#include "foundation/panels/UIObject.h"

namespace account {

/// Covers the login page until the token check has an outcome. When that restores the session, it stays up
/// through the login's waits and goes as the menu comes in under the welcome, so that the login page is never
/// seen on the way from the splash to the menu. It lives beside a `UIObject`.
class TokenLoginLoadScreen : public Component {
public:
    /// Shows that the check is under way, where the splash has its version line. It goes when a pop-up
    /// takes over telling of the login, so that one thing at a time says that the app is busy.
    Ref<Object> waiting;

    void Hide() { Owner().Get<UIObject>().SetActive(false); }

private:
    /// It listens this early because the check begins as soon as the login page is enabled.
    void OnCreate() override;
};

}  // namespace account
