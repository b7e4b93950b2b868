#include "scenes/start/StartScene.h"

#include "foundation/android/ForceAskPermission.h"
#include "foundation/startup/ChangeSceneScript.h"
#include "scenes/App.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/PopUps.h"
#include "scenes/start/PersistentRoot.h"

namespace scenes {

void BuildStartScene(Object& scene, const platform::BuildSettings& settings) {
    const Object& root = BuildPersistentRoot(scene, settings);

    Canvas(scene, Sheet::Pages, [](Object& canvas) {
        Page(canvas, "Splash", [](Object& page) {
            Spacer(page);
            Logo(page);
            Spacer(page);
        });
    });
    BuildPopUpPanel(scene);

    root.FindBelow<ForceAskPermission>()->actionAfterAskAllPermission.Add(
        scene.Add<ChangeSceneScript>(), &ChangeSceneScript::LoadScene, MAIN_MENU_SCENE);
}

}  // namespace scenes
