#pragma once

#include "account/Prelude.h"
#include "foundation/menu/MainMenuBottomButtons.h"
#include "foundation/panels/UIObject.h"

namespace account {

class LoginManager;

/// Shows the menu scene's login page to someone who is signed out, and its main menu to someone signed in.
/// It lives on an object that stays active.
class UserAccountPanel : public Component {
public:
    static inline Ref<UserAccountPanel> instance;

    /// The tabs' panels, all together.
    Ref<UIObject> mainPanel;
    /// The account tab.
    Ref<UIObject> accountPanel;
    Ref<UIObject> loginPanel;
    Ref<UIObject> signUpPanel;
    /// Its first label is the greeting.
    Ref<Object> titlePanel;
    Ref<MainMenuBottomButtons> bottomButtons;
    Ref<Object> waveBackground;
    Ref<UIObject> connectToKelviruneQuestion;
    /// Swallows every touch while it is active.
    Ref<Object> inputBlocker;

    /// The account screen raises it after an update.
    Event<> e_OnAccountUpdate;

    /// With `enableKelviruneCheck`, the question whether to connect the headband follows.
    void GoToMainScreen(bool enableKelviruneCheck = false);
    void GoToLoginScreen();
    void CloseAllPanels();
    void UpdateActivityGreeting();
    /// Invites a newcomer to the tutorial, and anyone who has a session recorded to connect the headband.
    void KelviruneOrTutorialPopup();
    /// The yes to that question.
    void OkCallback();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Task AskToConnect();
    Task OfferTutorial();

    Ref<LoginManager> loginManager;
};

}  // namespace account
