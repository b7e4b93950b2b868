/*
 * Moves the store and the profile from one user to the next. A change of user saves the old
 * records, empties the store and loads the new user's database if there is one. The store finds a
 * user's folder by the e-mail address it holds, so the order of these steps matters.
 */
#include "account/session/Session.h"

#include "account/store/SaveLoadManager.h"
#include "formats/Text.h"

namespace account {
namespace {

void OpenDatabase(const UserInfo& user) {
    // Saving comes before clearing, which drops both the records and the address that names their
    // folder.
    if (!SaveLoadManager::GetPlayerData()->exerciseRecord.empty()) SaveLoadManager::Save();
    SaveLoadManager::ClearPlayerData();
    if (user.email.empty()) return;

    CopyToStore(user);
    if (SaveLoadManager::CheckSavedData()) {
        LogDebug("Checking saved data");
        SaveLoadManager::Load();
    } else {
        LogDebug("Player Data file is missing, getting data from server");
    }
}

}  // namespace

void SwitchSession(Profile& profile, UserInfo user) {
    user.email = formats::Trim(user.email);
    // The same user keeps the same records, which an upload or a download may still be working on.
    if (user.email.empty() || user.email != profile.userInfo.email ||
        user.userId != profile.userInfo.userId) {
        OpenDatabase(user);
        profile.isLoggedIn = false;
    }
    // Needed after a load too: it replaces the whole record set, so the stored profile would
    // otherwise hide the newer values in `user`.
    CopyToStore(user);
    profile.userInfo = std::move(user);
}

void CopyToStore(const UserInfo& user) {
    SaveLoadManager::UpdateUserProfile(user.userId, user.name, user.email, user.birthday, user.country,
                                       user.age, user.gender);
}

void EraseUserData() {
    // The folder goes first, while the store still holds the address that leads to it.
    SaveLoadManager::DeleteSaveFile();
    SaveLoadManager::ClearPlayerData();
    Profile::DeleteToken();
}

}  // namespace account
