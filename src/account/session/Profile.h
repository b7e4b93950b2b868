#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/Prelude.h"
#include "account/server/BuildVersion.h"
#include "account/server/Endpoints.h"
#include "account/server/HTTP.h"
#include "account/session/RegistrationFeedback.h"
#include "account/session/UserInfo.h"
#include "account/store/PlayerData.h"
#include "account/sync/UploadMarks.h"
#include "foundation/helpers/TextAsset.h"
#include "platform/BuildSettings.h"

namespace account {

class VersionCheck;

/// The app-wide holder of the server's settings and the user's session, and the one door to every exchange
/// about the account. The flows themselves are in `SignIn`, `SignOut`, `AccountRequests` and `sync/`. They
/// show their pop-ups in whichever scene is open, and reach the screens through the events below.
class Profile : public Component {
public:
    using UrlType = platform::UrlType;
    enum class ConnectionStatus { GOOD, TIMEOUT_REQUEST, NO_INTERNET };

    static inline Ref<Profile> instance;
    /// `instance`, with a complaint in the log when it is empty.
    static Ref<Profile> Instance();

    // Scene data.
    UrlType urlType = UrlType::Development;
    bool b_ForJapan = false;
    platform::ServerAddresses addresses;
    std::string maruvaAPIKey;
    std::string databasePassword;
    std::optional<TextAsset> buildVersionTextAsset;
    Ref<HTTP> http;
    /// Without it no version is checked.
    Ref<VersionCheck> versionCheck;

    // The session, which only the flows change. The store always holds the records of the user in `userInfo`.
    UserInfo userInfo;
    bool isLoggedIn = false;
    /// The session was restored without the server. It stays set until the app ends.
    bool isOffline = false;
    ConnectionStatus connectionStatus = ConnectionStatus::GOOD;
    UploadMarks uploadsUnderWay;

    /// The token check has an outcome, which `isLoggedIn` tells. A session that it restores goes on to the
    /// menu by the welcome.
    Event<> OnTokenCheckDone;
    Event<> OnLoginSuccessful;
    /// A login or a token check ended without a good connection.
    Event<> OnLoginOffline;
    /// The version check has let the user go on.
    Event<> OnDownloadAudioFiles;

    // What the flows ask of the screens.
    Event<> OnGoToMainScreen;
    Event<> OnGoToLoginScreen;
    /// Show, or hide, the cover that swallows touches.
    Event<bool> OnBlockInput;
    /// `UpdateUserInfo` has ended, well or not: the changes that waited for it can be dropped.
    Event<> OnUserInfoUpdateEnded;

    /// Takes the scene data that are build settings.
    void Configure(const platform::BuildSettings& settings);
    UrlType URLType() const { return urlType; }
    bool ForChina() const;
    /// The base address of the API, and that of the audio store. Both end in "/".
    const std::string& Url() const { return url; }
    const std::string& AssetBundleUrl() const;
    const BuildVersion& Versions() const { return versions; }

    HttpHeaders GetAPIHeader() const { return GetAPIHeader(userInfo.accessToken); }
    HttpHeaders GetAPIHeader(const std::string& accessToken) const;
    /// The query's text, from its "?" on.
    static std::string SetAPIHeader(const Form& query);
    /// Sets `connectionStatus`.
    Task CheckInternet();

    /// Runs by itself at the start.
    Task CheckVersionUpgrade();
    void ShowUpdatePopup();
    /// The answer "yes" to the update question.
    void downloadApp();

    const UserInfo& GetUserInfo() const { return userInfo; }
    /// The store's current record set.
    std::shared_ptr<PlayerData> GetPlayerData() const;

    /// For the login screen to start on itself, each time it opens.
    Task StartAutoLoginCheck();
    /// With the texts of the login screen's fields.
    void Login(std::string email, std::string password);
    /// A login or a token check is under way, or the welcome that ends a login.
    bool IsSigningIn() const {
        return tryLoginTask.IsRunning() || tokenValidationTask.IsRunning() || welcomeTask.IsRunning();
    }
    /// For a login that has just succeeded. Its time limit ends with it.
    void Welcome();
    void LogOut();
    /// The logout that follows the account's deletion. It also removes the user's folder.
    Task DoSubtleLogout();

    void SaveToken() const;
    /// Makes the stored session the current one, without logging in.
    bool LoadToken();
    static void DeleteToken();

    /// Both update the record in place and leave writing the database to the caller. A record that is not in
    /// the signed-in user's store, or is already on its way, is not sent.
    Task UploadClassicExerciseRecordsTask(std::shared_ptr<ClassicExerciseRecord> record);
    Task UploadBrainTrackerExerciseRecordsTask(std::shared_ptr<BrainTrackerExerciseRecord> record);
    /// Without a pop-up of its own.
    Task SyncUnuploadedData();
    bool HasUnsynchedData() const;
    /// Replaces the local history with the server's, keeping what the server does not have yet.
    Task GetUploadedData();

    Task TryRegister(std::string fullName, std::string email, std::string pass, std::string dob,
                     std::string gender, std::string country,
                     std::function<void(RegistrationFeedback)> feedback);
    /// It runs to its end even when the task that awaits it is stopped.
    Task UpdateUserInfo(std::string fullName, std::string email, std::string dob, std::string gender,
                        std::string country, std::string pass, float delayTime);
    Task ResetPassword(std::string recoveryEmail);
    void DeleteAccount();
    /// By today's local date. A text that is no birth date counts as January of last year.
    static int mmyyyyToAge(const std::string& dob);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppQuit() override;

    void ReadVersions();
    void StartStore();
    void StopSigningIn();
    void ApplyLoginTimeLimit();

    std::string url;
    BuildVersion versions;
    /// Under the login's time limit.
    TaskSlot tryLoginTask;
    TaskSlot welcomeTask;
    TaskSlot tokenValidationTask;
    TaskSlot logoutTask;
    TaskSlot deleteAccountTask;
};

}  // namespace account
