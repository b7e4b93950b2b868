/*
 * Builds what a signed-out user sees as children of one canvas, and wires it to the `LoginManager`
 * and the switcher. Construction runs from the login page outward: the page hands back its
 * buttons, and later steps attach the pages they open. The reset page slides over the login page
 * alone, but the sign-up wizard slides over the whole login screen. The token cover is added last,
 * above everything else.
 */
#include "scenes/account/LoginScreen.h"

#include "account/screens/LoginManager.h"
#include "account/screens/TokenLoginLoadScreen.h"
#include "foundation/panels/ButtonController.h"
#include "foundation/widgets/KeyboardHandler.h"
#include "scenes/account/SignUpWizard.h"
#include "scenes/kit/Fields.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/LanguagePage.h"

namespace scenes {
namespace {

/// The buttons of the login page that open other pages.
struct Doors {
    // Collected while the login page is built and wired afterwards, because the pages behind these
    // buttons do not exist yet.
    Ref<Button> language;
    Ref<Button> resetPassword;
    Ref<Button> signUp;
};

/// The page below is switched off while it is covered, which keeps the keyboard out of its fields.
void SlideOver(Object& below, UIObject& page, Button& open, Button& back) {
    // The opening button only shows the page. Hiding `below` here as well would make it vanish
    // while the page is still sliding in.
    open.Owner().Add<ButtonController>().objToShow = {page.Owner()};
    // Runs when the entrance has finished and `below` is fully covered.
    page.functionToCallOnEnableTransitionFinish.Add(below, &Object::SetActive, false);
    auto& leave = back.Owner().Add<ButtonController>();
    // Going back must undo that, so `below` is switched on again in the same click that hides the
    // page.
    leave.objToShow = {below};
    leave.objToHide = {page.Owner()};
}

// Fills in the login manager's two fields and two of the three doors; the language button lies
// outside the form.
void BuildLoginForm(Object& form, LoginManager& login, Doors& doors) {
    Spacer(form);
    Logo(form);
    Spacer(form, 0.6f);
    login.emailField = EmailField(form, "Email");
    login.passwordField = PasswordField(form, "Password", {.label = "UI_Password"});
    // Needs the password field to exist already, since it is the target that follows the email.
    login.emailField->Owner().Add<KeyboardHandler>().nextTarget = login.passwordField;

    Column(form, {.name = "Actions"}, [&](Object& actions) {
        doors.resetPassword =
            LinkButton(Row(actions, {.justify = Align::End}, {}), "ForgotPassword", "Btn_ForgotPassword");
        Gap(actions, theme::gap);
        Button& logIn = PrimaryButton(actions, "LogIn", "Btn_LogIn");
        logIn.onClick.Add(login, &LoginManager::LogIn);
        EnterLeadsOn({login.emailField, login.passwordField}, logIn);
    });
    doors.signUp = SecondaryButton(form, "CreateAccount", "Btn_CreateAccount");
    Spacer(form);
}

// Sets `login.loginPanel`, which `BuildResetPage` dereferences, so this has to run first.
Doors BuildLoginPage(Object& screen, LoginManager& login) {
    Doors doors;
    login.loginPanel = Page(screen, "LoginPage", [&](Object& column) {
        PageBody(column, [&](Object& form) { BuildLoginForm(form, login, doors); });
        // An overlay keeps the button out of the column's flow, so it takes no height from the
        // form.
        doors.language = IconButton(Overlay(column, "Corner"), "Language", "globe");
        // Sized as a full touch target and set in from the corner by one gap.
        doors.language->Transform().Place(anchor::TOP_RIGHT, Vec2(theme::touchTarget), Vec2(-theme::gap));
    });
    return doors;
}

void BuildResetPage(Object& screen, LoginManager& login, Button& open) {
    // Filled by the page's callback, and used after `Page` has returned.
    Ref<Button> back;
    Object& page = Page(screen, "ResetPage", [&](Object& column) {
        back = TopBar(column, "UI_ResetPassword");
        PageBody(column, [&](Object& form) {
            EmptyState(form, {"account/letter", "UI_ResetPassword_Title", "UI_ResetPassword_Hint"});
            login.recoveryEmail = EmailField(form, "Email");
            Spacer(form, 0.5f);
            Button& send = PrimaryButton(form, "Send", "Btn_SendPassword");
            send.onClick.Add(login, &LoginManager::ForgotPassword);
            EnterLeadsOn({login.recoveryEmail}, send);
        });
    });
    // Must be stored before `SlideOver`, which takes its page from this member.
    login.resetPasswordPanel = Panel(page, Entrance::Slide);
    SlideOver(*login.loginPanel, *login.resetPasswordPanel, open, *back);
}

/// It looks like the splash and is there from the first frame, so the change of scene cannot be seen. Where
/// the splash has its version line, it shows that the login is under way, which takes a while on a slow
/// network.
void BuildTokenCover(Object& canvas) {
    // Set by `waiting`, which has to run inside `Splash`; the dereference below depends on it.
    Object* spinner = nullptr;
    const auto waiting = [&](Object& footer) {
        Column(footer, {.justify = Align::Center, .align = Align::Center, .wish = {.flex = 1}},
               [&](Object& middle) { spinner = &Spinner(middle, theme::touchTarget); });
    };
    Object& cover = Splash(canvas, "TokenCover", waiting);
    // Drops what the panel would do on being enabled, so that the cover does not fade in. This has
    // to precede `SetActive`, or the entrance would already have begun.
    Panel(cover, Entrance::Fade).onEnableTransition.clear();
    cover.Add<TokenLoginLoadScreen>().waiting = *spinner;
    cover.SetActive(true);
}

}  // namespace

void BuildLoginScreen(Object& canvas, UserAccountPanel& switcher, const platform::LegalLinks& links) {
    Object& screen = canvas.AddChild("Login");
    // The switcher sees login and reset as one panel, because both pages are children of this
    // screen.
    switcher.loginPanel = Panel(screen, Entrance::Fade);
    auto& login = screen.Add<LoginManager>();
    const Doors doors = BuildLoginPage(screen, login);
    BuildResetPage(screen, login, *doors.resetPassword);

    const SignUpWizard wizard = BuildSignUpWizard(canvas, switcher, links);
    switcher.signUpPanel = wizard.panel;
    // The whole login screen is what gets covered here, so leaving the wizard brings back the
    // screen and not just one page.
    SlideOver(screen, wizard.panel, *doors.signUp, wizard.leave);

    doors.language->onClick.Add(BuildLanguagePage(canvas), &UIObject::SetActiveOnClick, true);
    // Stays last, so that the cover comes after the other screens on the canvas and lies over
    // them.
    BuildTokenCover(canvas);
}

}  // namespace scenes
