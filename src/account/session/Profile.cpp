/*
 * Holds the session and the task slots in which login, welcome, token check, logout and deletion
 * run, and hands the work itself to free functions that receive `*this`. `Configure` has to come
 * before `OnCreate`, which picks the API address and opens the store with the values it sets. A
 * new login, a restored session and a logout each call `StopSigningIn` first, so that no older
 * sign-in flow goes on changing the session beside them. While a login runs, each frame checks its
 * time limit.
 */
#include "account/session/Profile.h"

#include "account/session/AccountRequests.h"
#include "account/session/Session.h"
#include "account/session/SignIn.h"
#include "account/session/SignOut.h"
#include "account/session/TokenFile.h"
#include "account/store/SaveLoadManager.h"
#include "account/sync/HistoryDownload.h"
#include "account/sync/Uploads.h"
#include "account/update/VersionCheck.h"
#include "engine/scene/Singleton.h"
#include "formats/Numbers.h"
#include "platform/Clock.h"
#include "platform/Screen.h"

namespace account {
namespace {

// The result refers into `addresses` and is valid only as long as that is. `Development` leaves
// the switch and shares the last return with any value outside the enum.
const std::string& ApiAddress(const platform::ServerAddresses& addresses, Profile::UrlType type) {
    switch (type) {
        case Profile::UrlType::Production: return addresses.production;
        case Profile::UrlType::ChineseDevelopment: return addresses.chinaDevelopment;
        case Profile::UrlType::ChineseProduction: return addresses.chinaProduction;
        case Profile::UrlType::Development: break;
    }
    return addresses.development;
}

}  // namespace

Ref<Profile> Profile::Instance() {
    // The empty reference is still returned, so the caller has to test it.
    if (!instance) LogError("An instance of Profile is needed in the scene, but there is none.");
    return instance;
}

void Profile::Configure(const platform::BuildSettings& settings) {
    urlType = settings.urlType;
    b_ForJapan = settings.forJapan;
    addresses = settings.addresses;
    maruvaAPIKey = settings.apiKey;
    databasePassword = settings.databasePassword;
}

void Profile::OnCreate() {
    // A second copy must not start the store again; it only reads its versions.
    if (KeepFirstCopy(instance, *this)) {
        url = ApiAddress(addresses, urlType);
        StartStore();
        Device().screen.SetNeverSleep(true);
    }
    ReadVersions();
}

// The callback looks up the static `instance` each time instead of capturing `this`, so it answers
// false, rather than using a dead object, when there is no profile.
void Profile::StartStore() {
    SaveLoadManager::Start(databasePassword);
    // There is no copy to refresh after a save: `GetPlayerData` asks the store.
    SaveLoadManager::SetProfile(
        {.isLoggedIn = [] { return instance && instance->isLoggedIn; }, .onSaved = [](const auto&) {}});
}

void Profile::ReadVersions() {
    if (!buildVersionTextAsset)
        return LogError("BuildVersion.txt is missing. Asset Bundle downloads will fail.");
    versions = BuildVersion::Parse(buildVersionTextAsset->text);
    LogDebug("Current Build version: {} Current App version: {} Current Asset Bundle version: {}",
             versions.buildVersion, versions.appVersion, versions.assetBundleVersion);
}

void Profile::OnStart() {
    // `CheckVersionUpgrade` uses `versionCheck` without a test of its own.
    if (versionCheck) Start(CheckVersionUpgrade());
}

void Profile::OnFrame() {
    if (tryLoginTask.IsRunning()) ApplyLoginTimeLimit();
}

void Profile::OnAppQuit() {
    SaveLoadManager::Stop();
}

bool Profile::ForChina() const {
    return urlType == UrlType::ChineseDevelopment || urlType == UrlType::ChineseProduction;
}

const std::string& Profile::AssetBundleUrl() const {
    return ForChina() ? addresses.chinaAssetBundle : addresses.assetBundle;
}

HttpHeaders Profile::GetAPIHeader(const std::string& accessToken) const {
    HttpHeaders headers = {{"content-type", "application/json"},
                           {"BRELIN-API-KEY", maruvaAPIKey},
                           {"BRELIN-APP", "Maruva China " + versions.buildNumber}};
    // An empty token, as before a login, leaves the header out instead of sending a bare "Bearer
    // ".
    if (!accessToken.empty()) headers.emplace(headers.begin(), "Authorization", "Bearer " + accessToken);
    for (auto& [name, value] : headers) {
        // A line break would end the header early. A key read as "abc" plus a newline is sent as
        // "abc".
        std::erase_if(value, [](char letter) { return letter == '\r' || letter == '\n'; });
    }
    return headers;
}

std::string Profile::SetAPIHeader(const Form& query) {
    return "?" + EncodeForm(query);
}

// Whether there was an answer is asked before its status, which means nothing without one. An
// answer with an error status other than the gateway time-out leaves `connectionStatus` as the
// previous check set it.
Task Profile::CheckInternet() {
    const WebRequest request = http->GET(url + API_PING, true);
    const HttpResponse answer = co_await request.Answer();
    if (answer.Succeeded()) {
        connectionStatus = ConnectionStatus::GOOD;
        LogDebug("PING SUCCESS!");
    } else if (!answer.HasAnswer()) {
        connectionStatus = ConnectionStatus::NO_INTERNET;
        LogDebug("NO INTERNET CONNECTION");
    } else if (answer.status == GATEWAY_TIMEOUT) {
        connectionStatus = ConnectionStatus::TIMEOUT_REQUEST;
        LogDebug("REQUEST TIMED OUT");
    }
}

Task Profile::CheckVersionUpgrade() {
    return versionCheck->CheckVersionUpgrade();
}

void Profile::ShowUpdatePopup() {
    versionCheck->ShowUpdatePopup();
}

void Profile::downloadApp() {
    versionCheck->downloadApp();
}

std::shared_ptr<PlayerData> Profile::GetPlayerData() const {
    return SaveLoadManager::GetPlayerData();
}

// `LoadToken` stands last in the condition because it switches the session as it loads, so a login
// or welcome under way must keep it from being called. When it is not called or finds nothing, the
// check ends here with the event; otherwise `TokenValidation` carries on.
Task Profile::StartAutoLoginCheck() {
    co_await CheckInternet();
    // A login that the user has begun meanwhile goes first.
    if (tryLoginTask.IsRunning() || welcomeTask.IsRunning() || !LoadToken())
        co_return OnTokenCheckDone.Raise();
    StopSigningIn();
    LogDebug("Starting login process");
    Restart(tokenValidationTask, TokenValidation(*this));
}

void Profile::Login(std::string email, std::string password) {
    // A stray tap must not undo a restored session: without a network there is no other way in.
    if (isLoggedIn && tokenValidationTask.IsRunning()) return;
    StopSigningIn();
    LogDebug("Starting login process");
    // A count left over from an earlier login would cut this one short.
    http->stopCountdown();
    Restart(tryLoginTask, TryLogin(*this, std::move(email), std::move(password)));
}

void Profile::Welcome() {
    // In a slot of its own, the welcome is outside the limit that `OnFrame` applies to
    // `tryLoginTask`.
    Restart(welcomeTask, WelcomeOnline(*this));
}

void Profile::StopSigningIn() {
    // Asked before the tasks are stopped, since afterwards it would be false.
    if (IsSigningIn()) LogDebug("Stopping login process");
    tryLoginTask.Stop();
    welcomeTask.Stop();
    tokenValidationTask.Stop();
}

// Until the time is up this calls `startCountdown` every frame, and so relies on that call leaving
// a running count alone. Once it is up, the login is stopped and the count cleared for the next
// attempt.
void Profile::ApplyLoginTimeLimit() {
    if (!http->TimedOut()) return http->startCountdown();
    ShowLoginTimeOut();
    tryLoginTask.Stop();
    http->stopCountdown();
}

void Profile::LogOut() {
    // A second tap must not restart a logout that is halfway through.
    if (logoutTask.IsRunning()) return;
    StopSigningIn();
    Restart(logoutTask, TryLogout(*this));
}

Task Profile::DoSubtleLogout() {
    StopSigningIn();
    co_await LogOutOfDeletedAccount(*this);
}

void Profile::SaveToken() const {
    LogDebug("Saving token...");
    if (TokenFile::Save(userInfo)) LogDebug("Token Side -> Save Successfully");
}

bool Profile::LoadToken() {
    if (!TokenFile::Exists()) LogDebug("No Save Data Found :: INITIAL_ATTEMPT (TOKEN)");
    std::optional<UserInfo> stored = TokenFile::Load();
    // Moving the user out does not empty the optional, so `has_value` below still tells whether a
    // session was found.
    if (stored) SwitchSession(*this, std::move(*stored));
    return stored.has_value();
}

void Profile::DeleteToken() {
    TokenFile::Delete();
}

Task Profile::UploadClassicExerciseRecordsTask(std::shared_ptr<ClassicExerciseRecord> record) {
    return UploadRecord(*this, std::move(record));
}

Task Profile::UploadBrainTrackerExerciseRecordsTask(std::shared_ptr<BrainTrackerExerciseRecord> record) {
    return UploadRecord(*this, std::move(record));
}

Task Profile::SyncUnuploadedData() {
    return UploadPendingRecords(*this);
}

bool Profile::HasUnsynchedData() const {
    return SaveLoadManager::HasUnuploadedData();
}

Task Profile::GetUploadedData() {
    return DownloadHistory(*this);
}

Task Profile::TryRegister(std::string fullName, std::string email, std::string pass, std::string dob,
                          std::string gender, std::string country,
                          std::function<void(RegistrationFeedback)> feedback) {
    // The fields are filled by position and all are strings, so a swapped pair would still
    // compile. The order must be that of `AccountDetails`.
    return RequestRegistration(*this, {fullName, email, pass, dob, gender, country}, std::move(feedback));
}

Task Profile::UpdateUserInfo(std::string fullName, std::string email, std::string dob, std::string gender,
                             std::string country, std::string pass, float delayTime) {
    // The password comes late in this method's parameters but third in `AccountDetails`.
    const AccountDetails details{fullName, email, pass, dob, gender, country};
    // The request becomes a task of its own and this one merely waits for it. Awaiting
    // `RequestUpdate` directly would end the update whenever the caller is stopped.
    const TaskSlot update = Start(RequestUpdate(*this, details, delayTime));
    co_await update;
}

Task Profile::ResetPassword(std::string recoveryEmail) {
    return RequestPasswordReset(*this, std::move(recoveryEmail));
}

void Profile::DeleteAccount() {
    Restart(deleteAccountTask, RequestDeletion(*this));
}

// For "061990" in March 2024 the month is still to come, so the age is 2024 - 1990 - 1 = 33; from
// 1 June it is 34. With no day in the text, the whole birth month counts as after the birthday.
int Profile::mmyyyyToAge(const std::string& dob) {
    const std::optional<int> month = formats::ParseInt(dob.substr(0, 2));
    // The length is tested first because `substr(2, 4)` throws for a text shorter than two
    // characters.
    const std::optional<int> year = dob.size() < 6 ? std::nullopt : formats::ParseInt(dob.substr(2, 4));
    if (!month || !year) return 1;

    const platform::Clock& clock = Device().clock;
    const std::chrono::year_month_day today(
        std::chrono::floor<std::chrono::days>(clock.ToLocal(clock.UtcNow())));
    const bool birthdayToCome = static_cast<int>(unsigned(today.month())) < *month;
    return int(today.year()) - *year - (birthdayToCome ? 1 : 0);
}

}  // namespace account
