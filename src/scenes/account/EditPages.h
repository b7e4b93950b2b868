#pragma once

#include "account/screens/AccountManager.h"
#include "scenes/Prelude.h"

/// The pages behind the account tab. Each is hidden at first, and gives the manager its fields.
namespace scenes {

/// The name and a new password together.
UIObject& BuildProfilePage(Object& pages, AccountManager& manager);
UIObject& BuildNamePage(Object& pages, AccountManager& manager);
UIObject& BuildPasswordPage(Object& pages, AccountManager& manager);
UIObject& BuildGenderPage(Object& pages, AccountManager& manager);
UIObject& BuildBirthDatePage(Object& pages, AccountManager& manager);
UIObject& BuildDeleteAccountPage(Object& pages, AccountManager& manager);

}  // namespace scenes
