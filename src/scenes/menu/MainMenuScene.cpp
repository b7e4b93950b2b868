/*
 * Assembles the main menu on one canvas: the shared objects first, then the four tabs, then what
 * lies over them. The tabs reach the shared objects through one struct of references, and the
 * switcher is handed its parts once these have been built.
 */
#include "scenes/menu/MainMenuScene.h"

#include "audio/effects/EFXManager.h"
#include "scenes/account/LoginScreen.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/PopUps.h"
#include "scenes/menu/HeadbandQuestion.h"
#include "scenes/menu/MainMenu.h"
#include "scenes/menu/Tutorial.h"
#include "scenes/menu/WaveBackground.h"

namespace scenes {
namespace {

/// The menu stays hidden until the switcher finds someone signed in.
void HandToSwitcher(const MainMenu& menu) {
    menu.switcher.waveBackground = menu.waveBackground;
    menu.switcher.mainPanel = Panel(menu.panels, Entrance::Fade);
    menu.switcher.bottomButtons = menu.tabBar;
    menu.tabBar.Owner().SetActive(false);
}

}  // namespace

void BuildMainMenuScene(Object& scene, const platform::BuildSettings& settings) {
    BuildPalette(scene);
    Canvas(scene, Sheet::Pages, [&](Object& canvas) {
        // Braced initializers run in the order written, so this list also sets the order of the
        // canvas's children, from the waves at the back to the switcher.
        const MainMenu menu{.waveBackground = BuildWaveBackground(canvas),
                            .panels = canvas.AddChild("Panels"),
                            .tabBar = TabBar(canvas),
                            .pages = canvas.AddChild("Pages"),
                            .tutorial = BuildTutorial(canvas),
                            .pool = canvas.AddChild("Pool").Add<ObjectPoolHandler>(),
                            .switcher = canvas.AddChild("Switcher").Add<UserAccountPanel>()};
        BuildActivitiesTab(menu);
        BuildHistoryTab(menu);
        BuildHeadbandTab(menu);
        menu.switcher.accountPanel = BuildAccountTab(menu);
        HandToSwitcher(menu);
        menu.tabBar.onClearEffectRecords.Add(*audio::EFXManager::instance,
                                             &audio::EFXManager::clearEffectSoundPlayer);

        // Built after the menu, so that these come later among the canvas's children and lie in
        // front of it, with the touch shield last.
        menu.switcher.connectToKelviruneQuestion = BuildHeadbandQuestion(canvas, menu.switcher);
        BuildLoginScreen(canvas, menu.switcher, settings.legalLinks);
        menu.switcher.inputBlocker = TouchShield(canvas);
    });
    BuildPopUpPanel(scene);
}

}  // namespace scenes
