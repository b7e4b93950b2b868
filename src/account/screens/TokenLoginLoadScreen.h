#pragma once

#include "account/Prelude.h"
#include "foundation/panels/UIObject.h"

namespace account {

/// Covers the login page until the token check has an outcome. It lives beside a `UIObject`.
class TokenLoginLoadScreen : public Component {
public:
    void Hide() { Owner().Get<UIObject>().SetActive(false); }

private:
    /// It listens this early because the check begins as soon as the login page is enabled.
    void OnCreate() override;
};

}  // namespace account
