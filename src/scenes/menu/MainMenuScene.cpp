#include "scenes/menu/MainMenuScene.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/PopUps.h"
#include "scenes/menu/LanguagePage.h"

namespace scenes {

void BuildMainMenuScene(Object& scene) {
    Canvas(scene, Sheet::Pages, [](Object& canvas) {
        Button* language = nullptr;
        Page(canvas, "WelcomePage", [&](Object& page) {
            PageBody(page, [&](Object& body) {
                Spacer(body);
                Logo(body);
                Spacer(body);
                language = &MenuRow(body, "Language", "globe", "UI_Language");
            });
        });
        language->onClick.Add(BuildLanguagePage(canvas), &UIObject::SetActiveOnClick, true);
    });
    BuildPopUpPanel(scene);
}

}  // namespace scenes
