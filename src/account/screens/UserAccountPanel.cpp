#include "account/screens/UserAccountPanel.h"

#include "account/screens/LoginManager.h"
#include "account/session/Profile.h"
#include "engine/ui/Utf8.h"
#include "formats/Text.h"
#include "foundation/localisation/LanguageManager.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/menu/ActivityTutorial.h"

namespace account {
namespace {

constexpr int HEADBAND_TAB = 2;
constexpr float INVITATION_DELAY = 0.5f;

}  // namespace

void UserAccountPanel::OnCreate() {
    instance = *this;
    e_OnAccountUpdate.Add(*this, &UserAccountPanel::UpdateActivityGreeting);

    Profile& profile = *Profile::instance;
    profile.OnGoToMainScreen.Add(*this, &UserAccountPanel::GoToMainScreen, false);
    profile.OnGoToLoginScreen.Add(*this, &UserAccountPanel::GoToLoginScreen);
    profile.OnBlockInput.Add(*inputBlocker, &Object::SetActive);
}

void UserAccountPanel::OnEnable() {
    loginManager = loginPanel->Owner().Get<LoginManager>();
    CloseAllPanels();
    if (Profile::instance->isLoggedIn) {
        GoToMainScreen();
    } else {
        loginPanel->Owner().SetActive(true);
    }
    LanguageManager::onLanguageChanged.Add(*this, &UserAccountPanel::UpdateActivityGreeting);
}

void UserAccountPanel::OnDisable() {
    LanguageManager::onLanguageChanged.Remove(*this);
    CloseAllPanels();
}

void UserAccountPanel::CloseAllPanels() {
    for (const Ref<UIObject>& panel : {accountPanel, loginPanel, signUpPanel}) panel->SetActive(false);
}

void UserAccountPanel::GoToMainScreen(bool enableKelviruneCheck) {
    CloseAllPanels();
    // At once, under the welcome: a fade would let the login page show through as the welcome goes.
    loginPanel->DisableObject();
    waveBackground->SetActive(true);
    UpdateActivityGreeting();
    titlePanel->SetActive(true);
    // Before the menu shows, so that only the first tab comes in with it.
    bottomButtons->OpenFirstPanel();
    mainPanel->Owner().SetActive(true);
    bottomButtons->Owner().SetActive(true);
    if (enableKelviruneCheck) Start(AskToConnect());
}

// The menu goes as it stands, the login page coming in over it: a tab that came in meanwhile would be a
// glimpse of the menu that the user is leaving.
void UserAccountPanel::GoToLoginScreen() {
    signUpPanel->SetActive(false);
    loginPanel->Owner().SetActive(true);
    titlePanel->SetActive(true);
    mainPanel->SetActive(false);
    bottomButtons->Owner().Get<UIObject>().SetActive(false);
    loginManager->ResetFields();
}

void UserAccountPanel::UpdateActivityGreeting() {
    Label* greeting = titlePanel->FindBelow<Label>();
    if (!greeting || !Profile::instance) return;
    UseLocalizedFont(*greeting);
    const std::string name = Printable(Profile::instance->GetUserInfo().name);
    greeting->SetText(formats::ReplaceAll(Localized("SelectAnActivityGreeting"), "<name>", name));
}

void UserAccountPanel::KelviruneOrTutorialPopup() {
    const bool isNewcomer = Profile::instance->GetPlayerData()->exerciseRecord.empty();
    Start(isNewcomer ? OfferTutorial() : AskToConnect());
}

void UserAccountPanel::OkCallback() {
    bottomButtons->SwitchPanel(HEADBAND_TAB);
}

Task UserAccountPanel::AskToConnect() {
    co_await Seconds(INVITATION_DELAY);
    connectToKelviruneQuestion->SetActive(true);
}

Task UserAccountPanel::OfferTutorial() {
    co_await Seconds(INVITATION_DELAY);
    ActivityTutorial::instance->ShowTutorial(false, true);
}

}  // namespace account
