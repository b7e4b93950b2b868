#include "scenes/kit/Kit.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {

UIObject& BuildHistoryTab(const MainMenu& menu) {
    return Tab(menu.tabBar, menu.panels, {"History", "history", "UI_History"}, [](Object& tab) {
        TabTitle(tab, "UI_History");
        PageBody(tab, [](Object& body) {
            EmptyState(body, {"menu/journal", "UI_NoHistory", "UI_NoHistory_Hint"});
        });
    });
}

}  // namespace scenes
