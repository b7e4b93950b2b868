/*
 * Builds the sign-up wizard: three steps in one column, all sharing a `SignUpManager` that holds
 * the fields and the list of steps. Each step is appended to that list before its form is built,
 * and the numbering and the Next buttons count on this. Moving between steps, forward or back,
 * goes through `VerifyThenSwitchTo`. The first step's back button is returned instead, for the
 * caller to wire, because it leaves the wizard.
 */
#include "scenes/account/SignUpWizard.h"

#include "account/screens/SignUpFeedback.h"
#include "account/screens/SignUpManager.h"
#include "scenes/account/Tables.h"
#include "scenes/kit/Fields.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

// Tells the step bar the total. It must equal the number of `add` calls in `BuildSignUpWizard`, as
// nothing derives it from them.
constexpr int STEP_COUNT = 3;

/// Adds the next step, and returns its way back. Only its form fades in, so the head seems to stay.
Button& AddStep(Object& column, SignUpManager& signUp, const std::string& name, const Blueprint& form) {
    // The column is created empty and filled below, so that the step is in the list before its
    // content is built.
    Object& step = Column(column, {.name = name + "Step", .wish = {.flex = 1}}, {});
    // From here on the list's size is this step's number counted from one, and also the index of
    // the step after it.
    signUp.steps.emplace_back(step);
    Button& back = TopBar(step, "Btn_CreateAccount");
    // The first step shows 1 of 3, the last 3 of 3.
    StepBar(step, std::ssize(signUp.steps), STEP_COUNT);
    Object& body = PageBody(step, [&](Object& content) {
        Text(content, "UI_SignUp_" + name, theme::title);
        Text(content, "UI_SignUp_" + name + "_Hint", theme::softBody);
        Gap(content, 0);
        form(content);
    });
    // The panel goes on the body and not on the step, which leaves the top bar and the step bar
    // out of the fade.
    Panel(body, Entrance::Fade);
    body.SetActive(true);
    return back;
}

// Keeps the index and looks the step up at the click. While the form is built, the step ahead does
// not exist yet, and a reference into the vector could dangle once it grows. An index past the end
// makes `at` throw.
void LeadsTo(Button& button, SignUpManager& signUp, std::size_t step) {
    button.onClick.Add(signUp, [&signUp, step] { signUp.VerifyThenSwitchTo(signUp.steps.at(step)); });
}

Button& NextButton(Object& form, SignUpManager& signUp) {
    Spacer(form);
    Button& next = PrimaryButton(form, "Next", "Btn_SignUpNext");
    // In the first step the size is 1, and index 1 is the second step. Don't use this button in
    // the last step: its index would have no entry.
    LeadsTo(next, signUp, signUp.steps.size());
    return next;
}

void BuildAccountForm(Object& form, SignUpManager& signUp) {
    signUp.fullName = TextField(form, "Name", {.label = "UI_FullName", .placeholder = "UI_FullName_Hint"});
    signUp.emailField = EmailField(form, "Email");
    signUp.passwordField =
        PasswordField(form, "Password", {.label = "UI_Password", .placeholder = "UI_Password_Hint"}, true);
    // The fields are stored above before this line copies their references; Enter in the last one
    // leads to Next.
    EnterLeadsOn({signUp.fullName, signUp.emailField, signUp.passwordField}, NextButton(form, signUp));
}

void BuildAboutYouForm(Object& form, SignUpManager& signUp) {
    signUp.gender = ChoicePills(form, "Gender", "UI_Gender", {{"Female", "UI_Female"}, {"Male", "UI_Male"}});
    const BirthDatePickers birth = BirthDateRow(form, signUp.Owner());
    signUp.birthMonthDropdown = birth.month;
    // The manager gets the year as the dropdown's caption, but the month as the dropdown itself.
    signUp.birthYear = birth.year.caption;
    signUp.dropdownOptions = CountryPicker(form, signUp.Owner());
    // These two are parts of the picker stored just above, so the three assignments must stay in
    // this order.
    signUp.countryDropdown = signUp.dropdownOptions->dropdown;
    signUp.country = signUp.countryDropdown->caption;

    // The server knows no unanswered gender, and would record one that the user never chose.
    Button& next = NextButton(form, signUp);
    next.interactable = false;
    for (Toggle* choice : signUp.gender->Toggles()) {
        choice->onValueChanged.Add(signUp, &SignUpManager::SelectGender);
        // Next follows the value that a pill reports, so it opens once one has been chosen.
        choice->onValueChanged.Add(next, [&next](bool chosen) { next.interactable = chosen; });
    }
}

// Builds a card with a check box and a link to the text it refers to. `name` is the card's name
// and the end of the key: "Policy" gives "UI_AcceptPolicy".
Toggle& Acceptance(Object& form, SignUpManager& signUp, const std::string& name, const std::string& url) {
    Object& card =
        Card(form, {.name = name, .padding = Insets::Symmetric(theme::cardPadding, theme::gap)}, {});
    Object& row = Row(card, {.spacing = theme::gap}, {});
    Toggle& accept = CheckBox(row, "Accept", "UI_Accept" + name);
    Wish(accept.Owner(), {.minHeight = theme::touchTarget, .flex = 1});
    // Both check boxes report to the same method, which can look at the two toggles the manager
    // holds.
    accept.onValueChanged.Add(signUp, &SignUpManager::ToggleSubmitButton);
    Button& read = InlineLink(row, "Read", "Btn_Read");
    // The address is bound at build time, so each link opens its own document.
    read.onClick.Add(signUp, &SignUpManager::BrowseURL, url);
    return accept;
}

void BuildAgreementsForm(Object& form, SignUpManager& signUp, const platform::LegalLinks& links) {
    signUp.userAgreementToggle = Acceptance(form, signUp, "Agreement", links.userAgreement);
    signUp.privacyPolicyToggle = Acceptance(form, signUp, "Policy", links.privacyPolicy);
    Spacer(form);
    Button& submit = PrimaryButton(form, "Submit", "Btn_SignUp");
    submit.onClick.Add(signUp, &SignUpManager::SubmitEntry);
    // Kept as an object and not as a button, and set after the toggles' listeners were added;
    // those need it once a box is ticked.
    signUp.submitButton = submit.Owner();
}

}  // namespace

// The tables and the switcher are set before the pages, so the manager is equipped when the forms
// are built.
SignUpWizard BuildSignUpWizard(Object& canvas, UserAccountPanel& switcher,
                               const platform::LegalLinks& links) {
    Object& screen = canvas.AddChild("SignUp");
    auto& signUp = screen.Add<SignUpManager>();
    screen.Add<SignUpFeedback>();
    signUp.userAccountPanel = switcher;
    signUp.monthReader = AddMonthTable(screen);
    signUp.profanity = AddProfanity(screen);

    Ref<Button> leave;
    Page(screen, "Wizard", [&](Object& column) {
        // `bind_front` copies its arguments; `std::ref` makes each step work on the one column and
        // manager.
        const auto add = std::bind_front(AddStep, std::ref(column), std::ref(signUp));
        leave = add("Account", [&](Object& form) { BuildAccountForm(form, signUp); });
        // The index is the step that the back button returns to: 0 is the account form, 1 the form
        // about the user.
        LeadsTo(add("AboutYou", [&](Object& form) { BuildAboutYouForm(form, signUp); }), signUp, 0);
        LeadsTo(add("Agreements", [&](Object& form) { BuildAgreementsForm(form, signUp, links); }), signUp,
                1);
    });
    // `leave` was set while the page was being built, so it is valid here.
    return {Panel(screen, Entrance::Slide), *leave};
}

}  // namespace scenes
