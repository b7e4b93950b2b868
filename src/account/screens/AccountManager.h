#pragma once

#include <string>
#include <vector>

#include "account/Prelude.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/panels/UIObject.h"

namespace account {

class CSVReader_Month;
class Profanity;

/// The account screen: it shows who is signed in, checks each change before `Profile` sends it, and leads to
/// the sync, the logout and the deletion. What it has handed to `Profile` goes on when the screen is hidden.
class AccountManager : public Component {
public:
    /// The newest screen.
    static inline Ref<AccountManager> instance;

    Ref<Profanity> profanity;
    Ref<CSVReader_Month> monthReader;
    Ref<Label> nameDisplay;
    /// The entries of `UpdateAccountInformation`. An empty password keeps the old one.
    Ref<InputField> nameText;
    Ref<InputField> passwordText;
    Ref<InputField> confirmPasswordText;
    /// Repeats the entry of `ChangePassword`.
    Ref<InputField> retypePasswordText;
    Ref<Label> genderText;
    Ref<Label> birthDateText;
    Ref<Label> emailText;
    Ref<DropDown> monthDropdown;
    Ref<Label> yearText;
    /// The sub-panel that was opened last.
    Ref<UIObject> activePanel;
    Ref<Object> japaneseLanguageBtn;
    std::size_t minimumCharacterLength = 8;
    std::size_t minimumNameLength = 4;

    /// Optional. `OpenPanel` sets these, like `nameText` and `monthDropdown`, to what the account holds.
    Ref<InputField> newNameText;
    Ref<ToggleGroup> genderToggles;
    Ref<DropDown> yearDropdown;

    void OpenPanel(Ref<UIObject> panel);
    void GoBackToAccountPanel();

    void UpdateAccountInformation();
    void ChangeName(Ref<InputField> field);
    void ChangePassword(Ref<InputField> field);
    /// 0 is male, and any other index female.
    void ChangeGender(int index);
    void ChangeBirthdate();
    void ClearTempChanges();

    void ConfirmLogout();
    /// Starts over when a sync is running. A sync gives way to a page or a pop-up that comes up in the moment
    /// before it begins; once begun, its wait stays up until its outcome.
    void SyncUnaploaded();
    bool IsSyncing() const { return isSyncing; }
    void ConfirmDeleteAccount(Ref<InputField> emailField);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetAccountInformation();
    Task ShowNextFrame(std::string name, std::string email, std::string gender, std::string birthday);
    void UpdateFont();
    void PresetEntries();

    /// These give the message key of the first fault, or nothing.
    std::string NameFault(const std::string& name) const;
    std::string PasswordFault(const std::string& password, const InputField& repetition) const;
    bool IsEntryValid(std::string& message) const;

    void SendChanges();
    Task UpdateAccount();
    Task Sync();
    /// A page has been opened, or a pop-up is up, that was not there before.
    bool HasMovedOn(int popUpsBefore, int pagesBefore) const;
    void AskToLogOut();

    std::vector<std::string> monthList;
    /// The pending changes. An empty one keeps the stored value.
    std::string newPassword;
    std::string tmpGender;
    std::string tmpName;
    std::string tmpBirthday;
    bool isSyncing = false;
    TaskSlot syncTask;
    /// Counts the calls of `OpenPanel`.
    int pagesOpened = 0;
};

}  // namespace account
