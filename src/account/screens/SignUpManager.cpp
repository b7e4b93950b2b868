/*
 * Takes a person through the sign-up pages, checks the entries and sends the registration.
 * Enabling clears everything and shows the first step; VerifyThenSwitchTo then opens another page,
 * unless Faults finds something wrong. SubmitEntry applies a narrower check to the same faults
 * before it starts Register, and Finish later leads on to the login screen. The page changes
 * depend on currentPanel, which tells SwitchTo what to hide.
 */
#include "account/screens/SignUpManager.h"

#include "account/screens/Months.h"
#include "account/screens/SignUpFeedback.h"
#include "account/session/Profile.h"
#include "engine/ui/Utf8.h"
#include "formats/Text.h"
#include "foundation/popups/PopUpPanel.h"
#include "platform/Browser.h"

namespace account {
namespace {

// The cast keeps the comparison signed, so a minimum of zero or less rejects nothing.
bool IsShorter(const std::string& text, int characters) {
    return static_cast<int>(GraphemeCount(text)) < characters;
}

std::string TooShort(std::string_view field, int characters) {
    return fmt::format("{} field must have a minimum length of {} characters", field, characters);
}

}  // namespace

void SignUpManager::OnEnable() {
    monthList = monthReader->GetMonths(CSVReader_Month::SelectedLanguage::English);
    ClearAllEntries();
    // There must be at least one step, since front() of an empty vector is undefined.
    for (const Ref<Object>& step : steps) step->SetActive(step == steps.front());
    CurrentActivePanel(steps.front());
}

void SignUpManager::ClearAllEntries() {
    for (const Ref<InputField>& field : {emailField, passwordField, fullName}) field->SetText("");
    // The next person to sign up on this phone has not chosen or agreed to anything yet.
    gender->SetAllOff();
    userAgreementToggle->SetOn(false);
    privacyPolicyToggle->SetOn(false);
    // Has to follow the two toggles: it reads them, and with both off it hides the button.
    ToggleSubmitButton();
}

// The order matters because IsEntryValid shows the first fault alone. An empty e-mail address also
// fails the checks for "@" and for length, yet the person reads that it is empty. Address and name
// are judged trimmed, the password exactly as typed.
std::vector<SignUpManager::Fault> SignUpManager::Faults() const {
    const std::string email = formats::Trim(emailField->Text());
    const std::string name = formats::Trim(fullName->Text());
    const std::string& password = passwordField->Text();
    const int least = minimumCharacterLength;

    std::vector<Fault> faults;
    const auto check = [&](bool isWrong, std::string messageKey, std::string logLine = {}) {
        if (isWrong) faults.push_back({std::move(messageKey), std::move(logLine)});
    };
    check(email.empty(), "Popup_EmailEmpty", "Email field is empty");
    check(password.empty(), "Popup_PasswordEmpty", "Password field is empty");
    check(name.empty(), "Popup_NameEmpty", "Name field is empty");
    // Having no log line, this fault and the profanity one hold up a page change but not
    // SubmitEntry.
    check(!formats::Contains(email, "@") && !formats::Contains(email, ".com"), "Popup_EmailDoesNotExist");
    check(profanity->IsBadWord(name), "Popup_NameBadword", "Full name contains profanity");
    check(IsShorter(email, least), "Popup_EmailMin", TooShort("Email", least));
    check(IsShorter(password, least), "Popup_PasswordMin", TooShort("Password", least));
    // With the default minimum of 4, "Ann" is refused here, and 7 characters are too few for the
    // password, whose default is 8.
    check(IsShorter(name, minimumNameLength), "Popup_NameMin", TooShort("Name", minimumNameLength));
    return faults;
}

bool SignUpManager::IsEntryValid(std::string& message) const {
    const std::vector<Fault> faults = Faults();
    // Written in either case, so a caller's old message does not survive a valid entry.
    message = faults.empty() ? "" : faults.front().messageKey;
    return faults.empty();
}

// Passes over faults without a log line and stops at the first that has one, so a call logs one
// line at most.
bool SignUpManager::IsEntryValid() const {
    for (const Fault& fault : Faults()) {
        if (fault.logLine.empty()) continue;
        LogError("{}", fault.logLine);
        return false;
    }
    return true;
}

void SignUpManager::VerifyThenSwitchTo(Ref<Object> go) {
    std::string message;
    if (IsEntryValid(message)) return Restart(switchTask, SwitchTo(go));
    PopUpPanel::instance->ShowPopUp(message);
    LogDebug("{}", message);
}

Task SignUpManager::SwitchTo(Ref<Object> go) {
    co_await NextFrame();
    // Goes through the panel's UIObject where it has one, and otherwise switches the bare object
    // off.
    if (UIObject* panel = currentPanel->Find<UIObject>()) {
        panel->SetActive(false);
    } else {
        currentPanel->SetActive(false);
    }
    go->SetActive(true);
    // Must come last: set any earlier, currentPanel would already be the new page, and the lines
    // above would hide that one.
    CurrentActivePanel(go);
}

void SignUpManager::SelectGender() {
    const Toggle* chosen = gender->ActiveToggle();
    // With no toggle on, an earlier choice is wiped, and Register would pass on an empty gender.
    selectedGender = chosen ? chosen->Owner().Name() : "";
    if (chosen) LogDebug("{}", selectedGender);
}

void SignUpManager::ToggleSubmitButton() {
    submitButton->SetActive(userAgreementToggle->IsOn() && privacyPolicyToggle->IsOn());
}

void SignUpManager::BrowseURL(const std::string& url) {
    Device().browser.Open(url);
}

void SignUpManager::SubmitEntry() {
    if (IsEntryValid()) Restart(registerTask, Register());
}

Task SignUpManager::Register() {
    const std::string countryCode = formats::Trim(dropdownOptions->GetCountryCode(countryDropdown->Value()));
    PopUpPanel::instance->ShowPopUp("Popup_SigningUp", false);
    // BirthMonth looks the dropdown's index up with at(), which throws when monthList has no such
    // entry, so OnEnable must have filled the list.
    const std::string birth = BirthText(BirthMonth(), birthYear->Text());
    co_await Seconds(0.5f);

    // Captures nothing, so it does not depend on this component still being there; the feedback
    // screen is looked up when the outcome arrives.
    const std::function feedback = [](RegistrationFeedback outcome) {
        SignUpFeedback::instance->SignUpCallback(outcome);
    };
    co_await Profile::instance->TryRegister(fullName->Text(), emailField->Text(), passwordField->Text(),
                                            birth, selectedGender, countryCode, feedback);
}

// Takes about three seconds: one before the notice about the e-mail, two while it can be read.
Task SignUpManager::Finish() {
    LogDebug("Signed up: {}, {}, {}, {} {}, {}", fullName->Text(), emailField->Text(), selectedGender,
             BirthMonth(), birthYear->Text(), country->Text());
    co_await Seconds(1);
    PopUpPanel::instance->ShowPopUp("Popup_EmailVerificationSent", false);
    co_await Seconds(2);
    // Also takes down the notice shown above, so it does not stay over the login screen.
    CloseAllPanels();
    userAccountPanel->GoToLoginScreen();
}

void SignUpManager::CloseAllPanels() {
    for (const Ref<Object>& step : steps) step->SetActive(false);
    PopUpPanel::instance->HidePopUp();
}

}  // namespace account
