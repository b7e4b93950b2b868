#pragma once

#include <string>

#include "account/Prelude.h"
#include "platform/Http.h"

namespace account {

class Profile;

/// The profile's check, once per launch, of whether this version may still be used, and the update question
/// that may follow. It ends in `Profile::OnDownloadAudioFiles`, or with a forced update never.
class VersionCheck : public Component {
public:
    /// An app that still has the focus so long after it opened the store page will not lose it any more.
    static constexpr float STORE_OPENING_SECONDS = 3;

    Ref<Profile> profile;
    /// Without its query.
    std::string storePageUrl;

    Task CheckVersionUpgrade();
    /// Does nothing when there is no update.
    void ShowUpdatePopup();
    void downloadApp();

private:
    void OnAppFocus(bool hasFocus) override;

    /// Gives no answer when the user chose to skip the check.
    TaskOf<platform::HttpResponse> AskServerOrSkip();
    TaskOf<platform::HttpResponse> AskServer();
    void Judge(const platform::HttpResponse& answer);
    std::string GetAppDownloadLink(const std::string& answerText) const;
    std::string StorePage() const;

    void OpenStorePage();
    Task ReturnUnlessStoreOpens();
    void ReturnFromStore();
    void GoOn();

    bool incompatibleVersion = false;
    bool updateAvailable = false;
    std::string appUpdateUrl;
    bool openedUpdateURL = false;
    TaskSlot storeOpeningTask;
};

}  // namespace account
