#include "scenes/kit/Kit.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {

UIObject& BuildHeadbandTab(const MainMenu& menu) {
    return Tab(menu.tabBar, menu.panels, {"Headband", "headband", "UI_Headband"}, [](Object& tab) {
        TabTitle(tab, "UI_Headband");
        PageBody(tab, [](Object& body) {
            EmptyState(body, {"menu/headband", "UI_NoHeadband", "UI_NoHeadband_Hint"});
        });
    });
}

}  // namespace scenes
