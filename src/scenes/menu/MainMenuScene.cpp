#include "scenes/menu/MainMenuScene.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/PopUps.h"
#include "scenes/menu/MainMenu.h"
#include "scenes/menu/Tutorial.h"
#include "scenes/menu/WaveBackground.h"

namespace scenes {

void BuildMainMenuScene(Object& scene) {
    BuildPalette(scene);
    Canvas(scene, Sheet::Pages, [](Object& canvas) {
        const MainMenu menu{.waveBackground = BuildWaveBackground(canvas),
                            .panels = canvas.AddChild("Panels"),
                            .tabBar = TabBar(canvas),
                            .pages = canvas.AddChild("Pages"),
                            .tutorial = BuildTutorial(canvas),
                            .pool = canvas.AddChild("Pool").Add<ObjectPoolHandler>()};
        BuildActivitiesTab(menu);
        BuildHistoryTab(menu);
        BuildHeadbandTab(menu);
        BuildAccountTab(menu);
    });
    BuildPopUpPanel(scene);
}

}  // namespace scenes
