#include "account/screens/AccountManager.h"

#include <algorithm>

#include "account/screens/CSVReader_Month.h"
#include "account/screens/Months.h"
#include "account/screens/Profanity.h"
#include "account/screens/UserAccountPanel.h"
#include "account/server/CheckInternetConnection.h"
#include "account/session/Notices.h"
#include "account/session/Profile.h"
#include "account/store/SaveLoadManager.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Utf8.h"
#include "formats/Numbers.h"
#include "formats/Text.h"
#include "foundation/localisation/LanguageManager.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/popups/PopUpPanel.h"

namespace account {
namespace {

constexpr float OUTCOME_SECONDS = 0.5f;
constexpr int LOGOUT_EXTRA_HEIGHT = 70;
constexpr int SYNCED_EXTRA_HEIGHT = 60;

struct BirthDate {
    int month;
    std::string year;
};

/// From "MMyyyy". A month that does not exist reads as January.
std::optional<BirthDate> ReadBirthDate(const std::string& text) {
    if (text.size() != 6) return std::nullopt;
    const int month = formats::ParseInt(text.substr(0, 2)).value_or(1);
    return BirthDate{month >= 1 && month <= 12 ? month : 1, Printable(text.substr(2))};
}

/// Shows the fault, if there is one.
bool Refuses(const std::string& fault) {
    if (!fault.empty()) PopUpPanel::instance->ShowPopUp(fault);
    return !fault.empty();
}

UserProfile StoredProfile() {
    return SaveLoadManager::GetPlayerData()->userProfile;
}

}  // namespace

void AccountManager::OnCreate() {
    instance = *this;
    Profile::instance->OnUserInfoUpdateEnded.Add(*this, &AccountManager::ClearTempChanges);
}

void AccountManager::OnEnable() {
    japaneseLanguageBtn->SetActive(Profile::instance->b_ForJapan);
    monthList = monthReader->GetMonths(CSVReader_Month::SelectedLanguage::English);
    LanguageManager::onLanguageChanged.Add(*this, &AccountManager::SetAccountInformation);
    if (TextHandler::instance)
        TextHandler::instance->e_languageChanged.Add(*this, &AccountManager::UpdateFont);
    SetAccountInformation();
}

void AccountManager::OnDisable() {
    LanguageManager::onLanguageChanged.Remove(*this);
    if (TextHandler::instance) TextHandler::instance->e_languageChanged.Remove(*this);

    for (const Ref<Label>& label : {nameDisplay, genderText, birthDateText, emailText}) {
        if (label) label->SetText("");
    }
    for (const Ref<InputField>& field :
         {nameText, newNameText, passwordText, confirmPasswordText, retypePasswordText}) {
        if (field) field->SetText("");
    }
    if (activePanel) activePanel->DisableObject();

    // The screen's tasks have ended where they stood.
    ClearTempChanges();
    isSyncing = false;
}

void AccountManager::SetAccountInformation() {
    const UserInfo& user = Profile::instance->GetUserInfo();
    Start(ShowNextFrame(user.name, user.email, user.gender, user.birthday));
}

Task AccountManager::ShowNextFrame(std::string name, std::string email, std::string gender,
                                   std::string birthday) {
    co_await NextFrame();
    if (const auto born = ReadBirthDate(birthday)) {
        birthDateText->SetText(
            MonthAndYear(Localized(MONTH_AND_YEAR), Localized(monthList.at(born->month - 1)), born->year));
    }
    nameText->SetText(name);
    nameDisplay->SetText(Printable(name));
    passwordText->SetText("");
    genderText->SetText(gender.empty() ? "" : Localized("UI_" + gender));
    emailText->SetText(Printable(email));
}

void AccountManager::UpdateFont() {
    for (const Ref<Label>& label : {birthDateText, nameDisplay, genderText, emailText})
        UseLocalizedFont(*label);
}

void AccountManager::OpenPanel(Ref<UIObject> panel) {
    ++pagesOpened;
    activePanel = panel;
    panel->SetActiveOnClick(true);
    PresetEntries();  // Only now, because a picker fills itself anew when it appears.
}

void AccountManager::PresetEntries() {
    const UserInfo& user = Profile::instance->GetUserInfo();
    nameText->SetText(user.name);
    if (newNameText) newNameText->SetText(user.name);
    if (genderToggles) {
        for (Toggle* toggle : genderToggles->Toggles()) toggle->SetOn(toggle->Owner().Name() == user.gender);
    }
    if (const auto born = ReadBirthDate(user.birthday); born && yearDropdown) {
        monthDropdown->SetValue(born->month - 1);
        const auto& years = yearDropdown->Options();
        yearDropdown->SetValue(static_cast<int>(std::ranges::find(years, born->year) - years.begin()));
    }
}

void AccountManager::GoBackToAccountPanel() {
    if (activePanel) activePanel->SetActive(false);
}

std::string AccountManager::NameFault(const std::string& name) const {
    if (GraphemeCount(name) < minimumNameLength) return "Popup_NameMin";
    return profanity->IsBadWord(name) ? "Popup_NameBadword" : "";
}

std::string AccountManager::PasswordFault(const std::string& password, const InputField& repetition) const {
    if (GraphemeCount(password) < minimumCharacterLength) return "Popup_PasswordMin";
    return password == repetition.Text() ? "" : "Popup_PasswordMismatch";
}

bool AccountManager::IsEntryValid(std::string& message) const {
    const std::string name = formats::Trim(nameText->Text());
    const std::string& password = passwordText->Text();
    const bool keepsPassword = password.empty() && confirmPasswordText->Text().empty();

    message.clear();
    if (name.empty())
        message = "Popup_NameEmpty";
    else if (GraphemeCount(name) >= minimumNameLength && !keepsPassword)
        message = PasswordFault(password, *confirmPasswordText);
    if (message.empty()) message = NameFault(name);
    return message.empty();
}

void AccountManager::UpdateAccountInformation() {
    if (std::string message; !IsEntryValid(message)) {
        PopUpPanel::instance->ShowPopUp(message);
        LogError("{}", message);
        return;
    }
    LogDebug("Update account information initiated");
    tmpName = nameText->Text();
    newPassword = passwordText->Text();
    SendChanges();
}

void AccountManager::ChangeName(Ref<InputField> field) {
    const std::string name = formats::Trim(field->Text());
    if (Refuses(NameFault(name))) return;
    tmpName = name;
    SendChanges();
}

void AccountManager::ChangePassword(Ref<InputField> field) {
    if (Refuses(PasswordFault(field->Text(), *retypePasswordText))) return;
    newPassword = field->Text();
    SendChanges();
    field->SetText("");
    retypePasswordText->SetText("");
}

void AccountManager::ChangeGender(int index) {
    tmpGender = index == 0 ? "Male" : "Female";
    SendChanges();
}

void AccountManager::ChangeBirthdate() {
    tmpBirthday = BirthText(monthList.at(monthDropdown->Value()), yearText->Text());
    SendChanges();
}

void AccountManager::ClearTempChanges() {
    for (std::string* change : {&tmpName, &tmpBirthday, &tmpGender, &newPassword}) change->clear();
}

void AccountManager::SendChanges() {
    Start(UpdateAccount());
    GoBackToAccountPanel();
}

Task AccountManager::UpdateAccount() {
    const UserProfile before = StoredProfile();
    const BusyNotice notice("Popup_UpdatingAccountInfo");
    LogDebug("Popup_UpdatingAccountInfo");
    co_await Seconds(0.5f);

    if (tmpName.empty()) tmpName = before.name;
    if (tmpBirthday.empty()) tmpBirthday = before.Birthday;
    if (tmpGender.empty()) tmpGender = before.Gender;
    co_await Profile::instance->UpdateUserInfo(tmpName, before.email, tmpBirthday, tmpGender, before.Country,
                                               newPassword, OUTCOME_SECONDS);

    const UserProfile after = StoredProfile();
    co_await ShowNextFrame(after.name, after.email, after.Gender, after.Birthday);
    SetAccountInformation();
    if (UserAccountPanel::instance) UserAccountPanel::instance->e_OnAccountUpdate.Raise();
}

void AccountManager::ConfirmLogout() {
    if (!Profile::instance->HasUnsynchedData()) return AskToLogOut();

    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::YesNo{.message = "LogoutHasUnuploadedMessage",
                          .okCallback = WhileAlive(*this, [this] { SyncUnaploaded(); }),
                          .cancelCallback = WhileAlive(*this, [this] { AskToLogOut(); }),
                          .messageAdjustedHeight = LOGOUT_EXTRA_HEIGHT,
                          .buttonOkText = "SyncData",
                          .buttonCancelText = "Ignore"});
}

void AccountManager::AskToLogOut() {
    PopUpPanel::instance->ShowPopUp(PopUpPanel::YesNo{.message = "Popup_LogoutConfirmation",
                                                      .okCallback = [] { Profile::instance->LogOut(); },
                                                      .messageAdjustedHeight = LOGOUT_EXTRA_HEIGHT,
                                                      .hideAfter = false});
}

void AccountManager::SyncUnaploaded() {
    Restart(syncTask, Sync());
}

Task AccountManager::Sync() {
    isSyncing = true;
    const int popUpsBefore = PopUpPanel::instance->ShowCount();
    const int pagesBefore = pagesOpened;
    co_await Seconds(0.4f);
    if (HasMovedOn(popUpsBefore, pagesBefore)) {
        isSyncing = false;
        co_return;
    }
    // From here the wait covers the screen until the outcome takes its place.
    BusyNotice notice("PleaseWait");
    co_await Seconds(0.15f);

    const int reachability = co_await CheckInternetConnection::instance->PingServer();
    if (reachability == CheckInternetConnection::REACHABLE) {
        Profile& profile = *Profile::instance;
        if (profile.HasUnsynchedData()) {
            notice.Show("Popup_UploadingUnsynchedFiles");
            co_await Seconds(0.5f);
        }
        const TaskSlot upload = profile.Start(profile.SyncUnuploadedData());
        co_await upload;
        co_await Seconds(OUTCOME_SECONDS);
        if (!profile.HasUnsynchedData()) {
            PopUpPanel::instance->ShowPopUp(PopUpPanel::OneButton{
                .message = "SyncSuccessfulMessage", .messageAdjustedHeight = SYNCED_EXTRA_HEIGHT});
        }
    } else {
        PopUpPanel::instance->ShowPopUp(PopUpPanel::OneButton{.message = "Popup_NoInternet"});
        co_await Seconds(0.25f);
    }
    isSyncing = false;
}

bool AccountManager::HasMovedOn(int popUpsBefore, int pagesBefore) const {
    const PopUpPanel& popUp = *PopUpPanel::instance;
    const bool asksSomething = popUp.ShowCount() != popUpsBefore && popUp.GetPopupStatus();
    return asksSomething || pagesOpened != pagesBefore;
}

void AccountManager::ConfirmDeleteAccount(Ref<InputField> emailField) {
    const std::string& typed = emailField->Text();
    if (!formats::Contains(typed, "@")) return PopUpPanel::instance->ShowPopUp("Popup_InvalidInput");
    if (typed != StoredProfile().email) return PopUpPanel::instance->ShowPopUp("UI_IncorrectEmail");

    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::YesNo{.message = "UI_ConfirmDeleteAccount",
                          .okCallback = [] { Profile::instance->DeleteAccount(); },
                          .cancelCallback = WhileAlive(*this, [this] { GoBackToAccountPanel(); }),
                          .hideAfter = false});
}

}  // namespace account
