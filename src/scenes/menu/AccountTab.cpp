#include "scenes/kit/Kit.h"
#include "scenes/menu/LanguagePage.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {

UIObject& BuildAccountTab(const MainMenu& menu) {
    return Tab(menu.tabBar, menu.panels, {"Account", "account", "UI_Account"}, [&](Object& tab) {
        TabTitle(tab, "UI_Account");
        PageBody(tab, [&](Object& body) {
            MenuRow(body, "Language", "globe", "UI_Language")
                .onClick.Add(BuildLanguagePage(menu.pages), &UIObject::SetActiveOnClick, true);
        });
    });
}

}  // namespace scenes
