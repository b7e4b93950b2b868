/*
 * Drives the whole app through its account screens and checks what a user would see, often frame
 * by frame. The fixture boots a device, takes the app through its content download and stops at
 * the login page. Helpers then bring it to a starting point: signed in without a server, launched
 * again with its token kept, or waiting on the account tab. The transition tests step single
 * frames and count those in which something wrong shows through, using the opacity that fades add
 * up to. Panels are looked up through static instances, which exist only once the main menu has
 * been loaded.
 */
#include <gmock/gmock.h>

#include "account/screens/SignUpFeedback.h"
#include "account/screens/SignUpManager.h"
#include "account/server/Endpoints.h"
#include "account/session/Profile.h"
#include "formats/Zip.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/menu/ActivityTutorial.h"
#include "foundation/popups/PopUpPanel.h"
#include "scenes/App.h"
#include "scenes/Prelude.h"
#include "support/Account.h"
#include "support/Sounds.h"
#include "support/Stage.h"

namespace scenes {
namespace {

using namespace std::chrono_literals;

/// The whole app, on its login page.
class AccountScreens : public testing::Test, public support::Stage {
protected:
    AccountScreens() {
        Boot();
        // Offered before the launch, so that the download which the yes button starts has
        // something to fetch.
        device.server.OfferContent("maruva_a_4", formats::WriteZip({{"Bell.ogg", support::ToneOgg(0.1)}}));
        LaunchApp(device.settings.build);
        Run(3s);
        PopUpPanel::instance->yesButton->onClick.Raise();  // To the download.
        // The panel's instance appears with the main menu, so its existence marks the end of the
        // download. At most 60 virtual seconds pass, and one more lets the page finish appearing.
        for (int second = 0; second < 60 && !UserAccountPanel::instance; ++second) Run(1s);
        Run(1s);
    }

    using Stage::Run;

    // Asked for anew at each use, because loading the scene again or relaunching creates another
    // panel.
    static UserAccountPanel& Switcher() { return *UserAccountPanel::instance; }
    static bool Shows(const Ref<UIObject>& panel) { return panel->Owner().IsActive(); }

    /// How much of the object shows through the fades of the panels around it.
    static float Opacity(const Object& object) {
        // Something inactive counts as fully transparent. For the rest, the alphas of the object
        // and its ancestors multiply: two nested groups at 0.5 give 0.25, and a single 0 hides
        // everything beneath it.
        if (!object.IsActive()) return 0;
        float opacity = 1;
        for (const Object* around = &object; around; around = around->Parent()) {
            if (const auto* group = around->Find<AlphaGroup>()) opacity *= group->Alpha();
        }
        return opacity;
    }

    /// The login page's form, below what covers it until the token check has an outcome.
    static Object& Form() { return *Switcher().loginPanel->Owner().FindByName("LoginPage"); }
    static float CoverOpacity() { return Opacity(*Scenes().Root().FindByName("TokenCover")); }

    static SignUpManager& OpenWizard() {
        // The wizard's page must be switched on first, as the app starts on the login page.
        Switcher().signUpPanel->Owner().SetActive(true);
        return Switcher().signUpPanel->Owner().Get<SignUpManager>();
    }

    /// As after an exercise. Only the frame of the change passes.
    void ReturnSignedIn() {
        // Written straight into the profile, without a request to the server. Tests that need a
        // real token sign in through support::SignIn instead.
        Profile::instance->isLoggedIn = true;
        Profile::instance->userInfo.name = "Sam";
        Scenes().Load(MAIN_MENU_SCENE);
        Step();
    }

    /// As after a kill: the token stays, and no frame passes.
    void LaunchAgain() {
        Boot();
        LaunchApp(device.settings.build);
    }

    /// Signs in with a password and waits on the account tab, with the tutorial closed.
    void OpenAccountTab() {
        support::SignIn(*this);
        // A newcomer's tutorial opens within the first second after reaching the menu, so it is
        // awaited before it is closed. Closed any sooner, it would still come up and cover the
        // tab.
        Run(1.5s);
        ActivityTutorial::instance->HideTutorial();
        Switcher().bottomButtons->SwitchPanel(ACCOUNT_TAB);
        Run(1s);
    }

    // The position of the tab among the bottom bar's panels, as SwitchPanel counts them, from 0.
    static constexpr int ACCOUNT_TAB = 3;
};

TEST_F(AccountScreens, ThePageCheckNamesTheFirstFaultAndTheSubmitCheckLogsIt) {
    const struct {
        std::string email, password, name, message, logLine;
    } cases[] = {
        {"  ", "", "", "Popup_EmailEmpty", "Email field is empty"},
        {"sam", "", "", "Popup_PasswordEmpty", "Password field is empty"},
        {"sam", "x", "  ", "Popup_NameEmpty", "Name field is empty"},
        {"sam.example.org", "12345678", "Samy", "Popup_EmailDoesNotExist", ""},
        {"a@b", "x", "Bull Shitter", "Popup_NameBadword", "Full name contains profanity"},
        {"  ab.com  ", "x", "S", "Popup_EmailMin", "Email field must have a minimum length of 8 characters"},
        {"s@ex.org", "1234567", "S", "Popup_PasswordMin", "Password field must have a minimum length of 8"},
        {"s@ex.org", "12345678", " Zoë ", "Popup_NameMin", "Name field must have a minimum length of 4"},
        {"s@ex.org", "1234567 ", "Zoës", "", ""},
    };
    SignUpManager& signUp = OpenWizard();
    for (const auto& [email, password, name, expected, logLine] : cases) {
        SCOPED_TRACE(expected);
        signUp.emailField->SetText(email);
        signUp.passwordField->SetText(password);
        signUp.fullName->SetText(name);
        std::string message;
        // The form with an argument hands back the key of the message and covers more than the
        // submit check: "sam.example.org" fails here and passes there.
        EXPECT_EQ(signUp.IsEntryValid(message), expected.empty());
        EXPECT_EQ(message, expected);
        EXPECT_EQ(signUp.IsEntryValid(), logLine.empty());
        if (!logLine.empty()) {
            // Exactly one line after both calls shows that just one of them logs. The log isn't
            // cleared between rows, so the log lines must differ from row to row.
            EXPECT_EQ(Logged(logLine), 1);
        }
    }
}

TEST_F(AccountScreens, AFailedRegistrationCanBeClosedAndASuccessfulOneEndsOnTheLoginPage) {
    using enum SignUpFeedback::Feedback;
    // Put in to be looked for at the end: a password must not turn up in the log.
    OpenWizard().passwordField->SetText("top-secret");
    const PopUpPanel& popUp = *PopUpPanel::instance;
    // Success comes last, because it alone has no close button and moves on to the login page by
    // itself.
    for (const auto& [feedback, key] : {std::pair{AccountNotActivated, "Popup_AccountNotVerified"},
                                        {InvalidAccountInfo, "Popup_InvalidAccountInfo"},
                                        {ServerBusy, "Popup_ServerBusyTryAgain"},
                                        {SignUpComplete, "Popup_SignUpComplete"}}) {
        SignUpFeedback::instance->SignUpCallback(feedback);
        EXPECT_EQ(popUp.popUpText->Text(), Localized(key));
        EXPECT_EQ(popUp.closeButton->Owner().IsActive(), feedback != SignUpComplete);
    }
    // The page changes between 2.9 and 3.9 seconds after the success message, which leaves time to
    // read it.
    Run(2.9s);
    EXPECT_FALSE(Shows(Switcher().loginPanel));
    Run(1s);
    EXPECT_TRUE(Shows(Switcher().loginPanel));
    EXPECT_FALSE(Shows(Switcher().signUpPanel) || popUp.GetPopupStatus());
    EXPECT_EQ(Logged("top-secret"), 0);
}

TEST_F(AccountScreens, SomeoneSignedInReturnsStraightToTheMenu) {
    // Passes a single frame, so the menu has to be right at once and not after a fade or a look at
    // the login page.
    ReturnSignedIn();
    EXPECT_TRUE(Shows(Switcher().mainPanel));
    EXPECT_FALSE(Shows(Switcher().loginPanel));
    EXPECT_FALSE(Scenes().Root().FindByName("TokenCover")->IsActive());
    EXPECT_EQ(Switcher().titlePanel->FindBelow<Label>()->Text(), "Hello, Sam");
}

TEST_F(AccountScreens, TheWelcomeLeadsStraightToTheMenuWithNoGlimpseOfTheLoginForm) {
    device.server.CreateAccount({.email = "sam@example.com"}, "quiet-morning");
    Profile::instance->Login("sam@example.com", "quiet-morning");
    const PopUpPanel& popUp = *PopUpPanel::instance;
    const Object& welcome = popUp.panel->Owner();
    const Object& form = *Switcher().loginPanel->Owner().FindByName("LoginPage");
    const Object& menu = Switcher().mainPanel->Owner();
    // Recognised by its text, since all messages share one pop-up panel.
    const auto welcomes = [&] { return popUp.popUpText->Text() == Localized("Popup_LoginSuccessful"); };

    bool welcomed = false;
    int glimpses = 0;
    // Ends when the menu is fully opaque and the pop-up is gone, or after 900 frames, 20 seconds
    // at 45 a second, so that a stuck transition fails instead of hanging.
    for (int frame = 0; frame < 20 * 45 && (Opacity(menu) < 1 || popUp.GetPopupStatus()); ++frame) {
        // Behind the whole welcome, the form is where the user has just been.
        const bool covers = welcomes() && Opacity(welcome) == 1;
        // Stays true once the welcome has been fully opaque. Before that the form may be seen, and
        // afterwards any trace of it outside the opaque welcome is a glimpse.
        welcomed |= covers;
        if (welcomed && !covers && Opacity(form) > 0) ++glimpses;
        Step();
    }
    // Without this, a login that never got anywhere would count no glimpses and pass.
    EXPECT_TRUE(welcomed && Shows(Switcher().mainPanel));
    EXPECT_EQ(glimpses, 0);
}

// Counted as the welcome's frames are: what lies below the waits of a launch that finds a remembered account
// is the splash that the user came from or the menu that comes next, and never the login form unless it is
// wanted.
TEST_F(AccountScreens, ARememberedAccountShowsTheLoginFormOnlyWhenItCannotBeRestored) {
    standins::Network& network = device.network;
    int checksBefore = 0;
    // On while the app starts and off from the first frame in which the menu exists, so the token
    // check finds no network.
    const auto losesNetworkAsTheMenuOpens = [&] { network.isOn = !UserAccountPanel::instance; };
    const auto slows = [&] {
        network.isOn = true;
        // The delay keeps the check under way for many frames, so that the connection can be cut
        // after the request was sent but before the reply.
        network.latency = 1;
    };
    const auto losesNetworkDuringTheCheck = [&] {
        // The count runs on over all cases, so it is compared with its value just before this
        // launch.
        if (network.Count("GET", API_USERINFO) > checksBefore) network.isOn = false;
    };
    const auto refuses = [&] {
        // Undoes what the case before left behind, a dead and slow network, since signing in needs
        // the server. The new token is then revoked there while the device still holds it.
        network.isOn = true;
        network.latency = 0;
        support::SignIn(*this);
        device.server.RevokeTokens(support::EMAIL);
    };
    const struct {
        const char* name;
        std::function<void()> before;
        /// Each frame.
        std::function<void()> meanwhile;
        bool restores;
    } cases[] = {
        {"online", [] {}, [] {}, true},
        {"offline", [] {}, losesNetworkAsTheMenuOpens, true},
        {"cut off", slows, losesNetworkDuringTheCheck, false},
        {"refused", refuses, [] {}, false},
    };
    // Leaves the token on the device that the relaunches find.
    support::SignIn(*this);
    for (const auto& [name, before, meanwhile, restores] : cases) {
        SCOPED_TRACE(name);
        before();
        // Taken after the preparation, so that requests made by a sign-in there aren't mistaken
        // for the check of the launch.
        checksBefore = network.Count("GET", API_USERINFO);
        LaunchAgain();
        // The two possible ends: the menu fully visible, or the login form fully visible with its
        // cover gone. While a sign-in is still running, neither counts.
        const auto settled = [&] {
            if (!UserAccountPanel::instance || Profile::instance->IsSigningIn()) return false;
            if (restores) return Opacity(Switcher().mainPanel->Owner()) == 1;
            return Opacity(Form()) == 1 && CoverOpacity() == 0;
        };
        bool welcomed = false;
        int glimpses = 0;
        // The cover's own, at its foot, beside the pop-up's.
        int secondSpinners = 0;
        for (int frame = 0; frame < 30 * 45 && !settled(); ++frame) {
            // Runs before the frame's step, so a change of the network already holds for that
            // frame.
            meanwhile();
            if (UserAccountPanel::instance) {
                const PopUpPanel& popUp = *PopUpPanel::instance;
                welcomed |= popUp.popUpText->Text() == Localized("Popup_LoginSuccessful");
                // Counted only where the account is to be restored, as in the other cases the form
                // is the right outcome. Under a fully opaque cover the form can't be seen, so that
                // is no glimpse.
                if (restores && Opacity(Form()) > 0 && CoverOpacity() < 1) ++glimpses;
                const bool logsIn =
                    popUp.GetPopupStatus() && popUp.popUpText->Text() == Localized("Popup_LoggingIn");
                const Object& coverSpinner = *Scenes().Root().FindByName("TokenCover")->FindByName("Spinner");
                if (logsIn && Opacity(popUp.panel->Owner()) > 0 && Opacity(coverSpinner) > 0)
                    ++secondSpinners;
            }
            Step();
        }
        // An assertion that stops the test, because the taps below would otherwise go to a page
        // that isn't there.
        ASSERT_TRUE(settled());
        EXPECT_EQ(Profile::instance->isLoggedIn, restores);
        EXPECT_EQ(welcomed, restores);
        EXPECT_EQ(glimpses, 0);
        EXPECT_EQ(secondSpinners, 0);
        if (restores) continue;

        // The form takes a login.
        Tap(PopUpPanel::instance->closeButton->Owner());
        Run(1s);
        // In the "cut off" case the network is still off at this point, and the same answer is
        // expected.
        Tap(*Form().FindByName("LogIn"));
        Run(0.5s);
        EXPECT_EQ(PopUpPanel::instance->popUpText->Text(), Localized("Popup_InvalidEmailPass"));
    }
}

// From the yes on, what lies below the pop-ups is the account tab that the user was on or the login page that
// comes next, and never another tab.
TEST_F(AccountScreens, ALogoutOrADeletionGoesFromTheAccountTabToTheLoginPageWithNoGlimpseOfAnotherTab) {
    // Goes as far as the question that the yes button answers, as a logout does. The address has
    // to be typed in before the button is tapped.
    const auto deletes = [this] {
        Tap(*Switcher().accountPanel->Owner().FindByName("DeleteAccount"));
        Run(1s);
        Object& page = *Scenes().Root().FindByName("DeleteAccountPage");
        page.FindBelow<InputField>()->SetText(support::EMAIL);
        Tap(*page.FindByName("Delete"));
    };
    const struct {
        const char* name;
        std::function<void()> ask;
    } cases[] = {
        {"logout", [this] { Tap(*Switcher().accountPanel->Owner().FindByName("LogOut")); }},
        {"deletion", deletes},
    };
    for (const auto& [name, ask] : cases) {
        SCOPED_TRACE(name);
        // Each round ends on the login page, so the next one signs in afresh.
        OpenAccountTab();
        ask();
        Run(0.5s);
        const PopUpPanel& popUp = *PopUpPanel::instance;
        ASSERT_TRUE(popUp.yesButton->Owner().IsActive());
        Tap(popUp.yesButton->Owner());

        const std::vector<Ref<UIObject>>& tabs = Switcher().bottomButtons->bottomButtonPanels;
        // Any trace of another tab counts, even in the middle of a fade.
        const auto showsAnotherTab = [&] {
            for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
                if (tab != ACCOUNT_TAB && Opacity(tabs[tab]->Owner()) > 0) return true;
            }
            return false;
        };
        // Until the login page is all there, the account tab is below it.
        const auto showsNeither = [&] {
            // The account tab has to stay until the form is fully opaque. A gap between the two
            // would let something else show through.
            return Opacity(tabs[ACCOUNT_TAB]->Owner()) == 0 && Opacity(Form()) < 1;
        };
        int glimpses = 0;
        for (int frame = 0; frame < 20 * 45 && (Opacity(Form()) < 1 || popUp.GetPopupStatus()); ++frame) {
            if (showsAnotherTab() || showsNeither()) ++glimpses;
            Step();
        }
        EXPECT_TRUE(Opacity(Form()) == 1 && !Profile::instance->isLoggedIn);
        EXPECT_EQ(glimpses, 0);
    }
}

TEST_F(AccountScreens, ANewcomerIsOfferedTheTutorialAndAnyoneElseTheHeadband) {
    ReturnSignedIn();
    // Held on to across the test's first half. The scene is loaded again later, so the last check
    // looks the question up anew.
    const Ref<UIObject> question = Switcher().connectToKelviruneQuestion;
    // The tutorial is not there after 0.4 seconds but is after 1. It has no close button, so a
    // newcomer can't dismiss it.
    Run(0.4s);
    EXPECT_FALSE(Shows(ActivityTutorial::instance->panel));
    Run(0.6s);
    EXPECT_TRUE(Shows(ActivityTutorial::instance->panel));
    EXPECT_FALSE(ActivityTutorial::instance->closeBtn->IsActive() || Shows(question));
    ActivityTutorial::instance->HideTutorial();

    // One recorded exercise is enough to no longer be a newcomer, and the same call then asks
    // about the headband instead.
    Profile::instance->GetPlayerData()->exerciseRecord.push_back(std::make_shared<ClassicExerciseRecord>());
    Switcher().KelviruneOrTutorialPopup();
    Run(1s);
    Tap(*question->Owner().FindByName("Connect"));
    Run(1s);
    EXPECT_EQ(Switcher().bottomButtons->GetCurrentPanel(), 2);
    EXPECT_FALSE(Shows(question) || Shows(ActivityTutorial::instance->panel));

    // The record is still in the profile and the menu is entered again, so only the limit of once
    // a launch keeps the question away.
    ReturnSignedIn();
    Run(2s);
    EXPECT_FALSE(Shows(Switcher().connectToKelviruneQuestion)) << "It comes once a launch";
}

TEST_F(AccountScreens, TheHeadbandQuestionTakesNoAnswerWhileItAppearsAndOneAsSoonAsItHasBeenSeen) {
    ReturnSignedIn();
    Run(1s);
    ActivityTutorial::instance->HideTutorial();
    Profile::instance->GetPlayerData()->exerciseRecord.push_back(std::make_shared<ClassicExerciseRecord>());
    const Ref<UIObject> question = Switcher().connectToKelviruneQuestion;
    // "Later" goes first, since "Connect" leads to another tab, which the last check looks for.
    // Calling the method directly brings the question each time, whatever the limit of once a
    // launch.
    for (const char* answer : {"Later", "Connect"}) {
        SCOPED_TRACE(answer);
        Switcher().KelviruneOrTutorialPopup();
        Run(0.6s);
        // Makes sure that the hasty tap really falls within the fade. If the question appeared
        // faster, the test would prove nothing.
        ASSERT_TRUE(question->IsTransitioning());
        // The same point serves both taps, so the difference between them is the time and not the
        // place.
        const Vec2 button = rig::CenterOf(*question->Owner().FindByName(answer));
        HastyTap(button);
        Run(1s);
        EXPECT_TRUE(Shows(question));
        Tap(button);
        Run(1s);
        EXPECT_FALSE(Shows(question));
    }
    EXPECT_EQ(Switcher().bottomButtons->GetCurrentPanel(), 2);
}

TEST_F(AccountScreens, TheLoginAfterALogoutOpensTheFirstTabWhicheverWasLeft) {
    ReturnSignedIn();
    Run(1s);
    MainMenuBottomButtons& bar = *Switcher().bottomButtons;
    // Includes 0, the tab that is open anyway, beside two others that must be left behind.
    for (const int tab : {3, 2, 0}) {
        bar.SwitchPanel(tab);
        Run(1s);
        Switcher().GoToLoginScreen();
        Run(1s);
        EXPECT_TRUE(Shows(Switcher().loginPanel));
        // The bar is a separate object from the main panel, so it has to be hidden along with it.
        EXPECT_FALSE(Shows(Switcher().mainPanel) || bar.Owner().IsActive());
        Switcher().GoToMainScreen();
        Run(1s);
        // Looks at all four panels, since a tab left open beneath the first would be just as
        // wrong.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shows(bar.bottomButtonPanels[i]), i == 0) << tab;
        // Hiding the bar must not leave it blocked: after the return its buttons take taps again.
        EXPECT_TRUE(bar.Owner().Get<AlphaGroup>().interactable);
    }
}

}  // namespace
}  // namespace scenes
