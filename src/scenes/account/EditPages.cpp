/*
 * Builds the edit pages of the account, each a form inside a sub-page with a common head. A
 * builder creates the fields, stores those that the `AccountManager` reads in its members, and
 * binds the button to one of the manager's methods. Fields come first, then the button, then the
 * chain of the Enter key, since each step uses what the one before has made.
 */
#include "scenes/account/EditPages.h"

#include "foundation/widgets/InputFieldResetter.h"
#include "scenes/account/Tables.h"
#include "scenes/kit/Fields.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Settings.h"

namespace scenes {
namespace {

// What sets one form page's head apart from another's. `name` is also the stem of the page's
// object name and of a text key.
struct FormLook {
    std::string name;
    std::string titleKey;
    std::string icon;
    // Pages that leave this out get the accent colour; deleting the account passes red.
    Color color = theme::accent;
};

// Wraps `content` in the common frame and puts the head above it. A look named "Name" gives the
// page "NamePage" and the head text "UI_Edit_Name", so a new page needs a translation under that
// key.
UIObject& FormPage(Object& pages, const FormLook& look, const Blueprint& content) {
    return SubPage(pages, look.name + "Page", look.titleKey, [&](Object& page) {
        PageBody(page, [&](Object& form) {
            FormHead(form, look.icon, "UI_Edit_" + look.name, look.color);
            content(form);
        });
    });
}

// Call it after the last field: the spacer it adds first takes up the free height and moves the
// button to the end of the form.
Button& SaveButton(Object& form) {
    Spacer(form);
    return PrimaryButton(form, "Save", "Btn_Save");
}

InputField& NameField(Object& form) {
    return TextField(form, "Name", {.label = "UI_FullName", .placeholder = "UI_FullName_Hint"});
}

InputField& NewPasswordField(Object& form) {
    return PasswordField(form, "NewPassword", {.label = "UI_NewPassword", .placeholder = "UI_Password_Hint"});
}

InputField& RepetitionField(Object& form) {
    return PasswordField(form, "Repetition", {.label = "UI_RetypePassword"});
}

}  // namespace

// Uses its own name field, `nameText`, while the name page fills `newNameText`. Both pages can
// therefore exist at once without overwriting each other's reference.
UIObject& BuildProfilePage(Object& pages, AccountManager& manager) {
    return FormPage(pages, {"Profile", "UI_Profile", "account"}, [&](Object& form) {
        manager.nameText = NameField(form);
        manager.passwordText = NewPasswordField(form);
        manager.confirmPasswordText = RepetitionField(form);
        Button& save = SaveButton(form);
        save.onClick.Add(manager, &AccountManager::UpdateAccountInformation);
        // The references are copied into the list here, so the fields must have been assigned by
        // now.
        EnterLeadsOn({manager.nameText, manager.passwordText, manager.confirmPasswordText}, save);
    });
}

UIObject& BuildNamePage(Object& pages, AccountManager& manager) {
    return FormPage(pages, {"Name", "UI_AccountName", "name-tag"}, [&](Object& form) {
        manager.newNameText = NameField(form);
        Button& save = SaveButton(form);
        // Binds the field and not its present text, so that the handler can get at what has been
        // typed by the time of the click.
        save.onClick.Add(manager, &AccountManager::ChangeName, manager.newNameText);
        EnterLeadsOn({manager.newNameText}, save);
    });
}

UIObject& BuildPasswordPage(Object& pages, AccountManager& manager) {
    return FormPage(pages, {"Password", "UI_Password", "padlock"}, [&](Object& form) {
        // The manager has no member for this field: it reaches `ChangePassword` as the bound
        // argument, whereas the repetition is found through the manager.
        const Ref<InputField> password = NewPasswordField(form);
        manager.retypePasswordText = RepetitionField(form);
        Button& save = SaveButton(form);
        save.onClick.Add(manager, &AccountManager::ChangePassword, password);
        EnterLeadsOn({password, manager.retypePasswordText}, save);
    });
}

UIObject& BuildGenderPage(Object& pages, AccountManager& manager) {
    return FormPage(pages, {"Gender", "UI_Gender", "gender"}, [&](Object& form) {
        // The order of the pills matters, because the save button passes on a position and not a
        // name.
        manager.genderToggles =
            ChoicePills(form, "Choices", "", {{"Male", "UI_Male"}, {"Female", "UI_Female"}});
        SaveButton(form).onClick.Add(manager, [&manager] {
            const Toggle* chosen = manager.genderToggles->ActiveToggle();
            // The pill's place among its siblings is the value handed over: 0 for Male and 1 for
            // Female, as long as the group holds the pills alone and in this order. With nothing
            // chosen there is nothing to save, and the page just closes.
            chosen ? manager.ChangeGender(chosen->Owner().SiblingIndex()) : manager.GoBackToAccountPanel();
        });
    });
}

UIObject& BuildBirthDatePage(Object& pages, AccountManager& manager) {
    return FormPage(pages, {"BirthDate", "UI_BirthDate", "calendar"}, [&](Object& form) {
        const auto [month, year] = BirthDateRow(form, form);
        manager.monthDropdown = month;
        manager.yearDropdown = year;
        // The caption belongs to the year dropdown itself, so it is the same selection seen as
        // text.
        manager.yearText = year.caption;
        SaveButton(form).onClick.Add(manager, &AccountManager::ChangeBirthdate);
    });
}

UIObject& BuildDeleteAccountPage(Object& pages, AccountManager& manager) {
    return FormPage(pages, {"DeleteAccount", "UI_DeleteAccount", "forget", theme::red}, [&](Object& form) {
        const Ref<InputField> email = TextField(
            form, "Email",
            {.label = "UI_EmailToConfirm", .placeholder = "UI_EmailExample", .type = ContentType::Email});
        email->Owner().Add<InputFieldResetter>();
        Spacer(form);
        Button& confirm = DangerButton(form, "Delete", "Btn_DeleteAccount");
        // The button leads to `ConfirmDeleteAccount` with the typed address, which the form asks
        // for as a confirmation.
        confirm.onClick.Add(manager, &AccountManager::ConfirmDeleteAccount, email);
        EnterLeadsOn({email}, confirm);
    });
}

}  // namespace scenes
