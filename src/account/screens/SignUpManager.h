#pragma once

#include <string>
#include <vector>

#include "account/screens/CSVReader_Month.h"
#include "account/screens/DropdownOptions.h"
#include "account/screens/Profanity.h"
#include "account/screens/UserAccountPanel.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace account {

/// The sign-up wizard. It starts afresh each time it is enabled, and opens no page while an entry is wrong.
class SignUpManager : public Component {
public:
    Ref<UserAccountPanel> userAccountPanel;
    /// Of the countries.
    Ref<DropdownOptions> dropdownOptions;
    Ref<CSVReader_Month> monthReader;
    std::vector<Ref<Object>> steps;
    Ref<Profanity> profanity;
    Ref<InputField> emailField;
    Ref<InputField> passwordField;
    Ref<InputField> fullName;
    /// Its toggles are named "Male" and "Female".
    Ref<ToggleGroup> gender;
    Ref<DropDown> birthMonthDropdown;
    Ref<Label> birthYear;
    Ref<Label> country;
    Ref<DropDown> countryDropdown;
    Ref<Toggle> userAgreementToggle;
    Ref<Toggle> privacyPolicyToggle;
    Ref<Object> submitButton;
    /// Of the e-mail address and the password.
    int minimumCharacterLength = 8;
    int minimumNameLength = 4;

    void VerifyThenSwitchTo(Ref<Object> go);
    void CurrentActivePanel(Ref<Object> panel) { currentPanel = panel; }
    void SelectGender();
    void ToggleSubmitButton();
    void SubmitEntry();
    void BrowseURL(const std::string& url);
    /// Leads from a successful registration to the login screen.
    void FinalizeSignUp() { Start(Finish()); }
    void CloseAllPanels();
    void ClearAllEntries();

    /// The check between pages, which gives the key of what is wrong.
    bool IsEntryValid(std::string& message) const;
    /// The check before submitting, which only logs it.
    bool IsEntryValid() const;

private:
    struct Fault {
        std::string messageKey;
        /// A fault without one does not keep the entries from being submitted.
        std::string logLine;
    };

    void OnEnable() override;

    /// The most pressing first.
    std::vector<Fault> Faults() const;
    const std::string& BirthMonth() const { return monthList.at(birthMonthDropdown->Value()); }

    Task SwitchTo(Ref<Object> go);
    Task Register();
    Task Finish();

    std::string selectedGender;
    Ref<Object> currentPanel;
    /// In English.
    std::vector<std::string> monthList;
    TaskSlot switchTask;
    TaskSlot registerTask;
};

}  // namespace account
