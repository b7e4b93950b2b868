/*
 * Builds the account tab: a profile card, two groups of setting rows and a link for deleting the
 * account. One `AccountManager` on the tab is shared by them all: taps call its methods, and it is
 * given the labels for the name, email, gender and birth date. The pages that the rows open are
 * built along with them, but under the menu's pages and not in the tab.
 */
#include "foundation/localisation/Language.h"
#include "scenes/account/AboutBox.h"
#include "scenes/account/EditPages.h"
#include "scenes/account/Tables.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Settings.h"
#include "scenes/menu/LanguagePage.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {
namespace {

void Opens(Button& button, AccountManager& manager, UIObject& page) {
    button.onClick.Add(manager, &AccountManager::OpenPanel, Ref<UIObject>(page));
}

/// Returns the label of the row's value.
Label& Opens(const SettingParts& row, AccountManager& manager, UIObject& page) {
    // The other overload, which takes the bare button.
    Opens(row.button, manager, page);
    return row.value;
}

UIObject& BuildAboutPage(Object& pages) {
    return SubPage(pages, "AboutPage", "UI_AboutApp", [](Object& page) {
        PageBody(page, [](Object& body) {
            Spacer(body);
            Logo(body);
            Spacer(body);
            BuildAboutBox(body);
            Spacer(body);
        });
    });
}

void BuildHead(Object& body, Object& pages, AccountManager& manager) {
    const ProfileCardParts card = ProfileCard(body, "Profile");
    manager.nameDisplay = card.name;
    manager.emailText = card.email;
    Opens(card.button, manager, BuildProfilePage(pages, manager));
}

void BuildDetails(Object& group, Object& pages, AccountManager& manager) {
    // The row and its page go under different parents, so the order of the rows does not depend on
    // which argument is evaluated first. The returned label is dropped here, as it is for the
    // password.
    Opens(Setting(group, "Name", "name-tag", "UI_AccountName"), manager, BuildNamePage(pages, manager));
    Opens(Setting(group, "Password", "padlock", "UI_Password"), manager, BuildPasswordPage(pages, manager));
    // The manager keeps this label, as it does the one for the birth date.
    manager.genderText =
        Opens(Setting(group, "Gender", "gender", "UI_Gender"), manager, BuildGenderPage(pages, manager));
    manager.birthDateText = Opens(Setting(group, "BirthDate", "calendar", "UI_BirthDate"), manager,
                                  BuildBirthDatePage(pages, manager));
}

void BuildAppRows(Object& group, Object& pages, AccountManager& manager) {
    // Built ahead of its row, because the page is searched for the Japanese button as well as
    // opened.
    UIObject& languages = BuildLanguagePage(pages);
    // Relies on the page naming that button with `LanguageName`.
    manager.japaneseLanguageBtn = languages.Owner().FindByName(std::string(LanguageName(Language::JP)));

    Opens(Setting(group, "Language", "globe", "UI_Language"), manager, languages);
    // This row and the one for logging out call the manager directly, with no page to open.
    Setting(group, "Sync", "sync", "UI_SyncSessions")
        .button.onClick.Add(manager, &AccountManager::SyncUnaploaded);
    Opens(Setting(group, "About", "about", "UI_AboutApp"), manager, BuildAboutPage(pages));
    Setting(group, "LogOut", "log-out", "Btn_LogOut")
        .button.onClick.Add(manager, &AccountManager::ConfirmLogout);
}

}  // namespace

UIObject& BuildAccountTab(const MainMenu& menu) {
    return Tab(menu.tabBar, menu.panels, {"Account", "account", "UI_Account"}, [&](Object& tab) {
        auto& manager = tab.Add<AccountManager>();
        // Both helpers are in place before any page is built with the manager.
        manager.profanity = AddProfanity(tab);
        manager.monthReader = AddMonthTable(tab);

        TabTitle(tab, "UI_Account");
        PageBody(tab, [&](Object& body) {
            BuildHead(body, menu.pages, manager);
            SettingGroup(body, "Details", [&](Object& group) { BuildDetails(group, menu.pages, manager); });
            SettingGroup(body, "App", [&](Object& group) { BuildAppRows(group, menu.pages, manager); });
            Opens(LinkButton(body, "DeleteAccount", "UI_DeleteAccount", theme::red), manager,
                  BuildDeleteAccountPage(menu.pages, manager));
        });
    });
}

}  // namespace scenes
