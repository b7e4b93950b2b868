#pragma once

#include "account/screens/UserAccountPanel.h"
#include "foundation/menu/ActivityTutorial.h"
#include "foundation/pool/ObjectPoolHandler.h"
#include "scenes/kit/Tabs.h"

namespace scenes {

/// What the tabs of the main menu share while they are built. The objects are listed back to front.
struct MainMenu {
    Object& waveBackground;
    /// Holds the tabs' panels.
    Object& panels;
    MainMenuBottomButtons& tabBar;
    /// Holds the pages that cover the whole screen, bar and all.
    Object& pages;
    ActivityTutorial& tutorial;
    /// Takes the templates of the tabs' list items.
    ObjectPoolHandler& pool;
    /// Takes the greeting.
    UserAccountPanel& switcher;
};

/// Each adds the next tab, so the order of the calls gives the panels their numbers.
UIObject& BuildActivitiesTab(const MainMenu& menu);
UIObject& BuildHistoryTab(const MainMenu& menu);
UIObject& BuildHeadbandTab(const MainMenu& menu);
UIObject& BuildAccountTab(const MainMenu& menu);

}  // namespace scenes
