/*
 * Builds the tab where an activity is chosen: a head with a greeting and a help button, and a
 * scrolling list of four cards. A tap on a card asks the preloader for that activity's scene, and
 * the help button shows the tutorial. Along the way the tab hands its title panel to the menu's
 * switcher and its list to the tutorial.
 */
#include "audio/download/AssetBundleLoader.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/startup/PreloadScene.h"
#include "scenes/App.h"
#include "scenes/audio/ExerciseGate.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MainMenu.h"

namespace scenes {
namespace {

void OpensTutorial(Button& button, ActivityTutorial& tutorial) {
    button.onClick.Add(tutorial, &ActivityTutorial::ShowTutorial, true, false);
}

Object& BuildTitlePanel(Object& tab, ActivityTutorial& tutorial) {
    return TabHead(tab, "TitlePanel", [&](Object& head) {
        Column(head, {.name = "Words", .spacing = theme::tightGap, .wish = {.flex = 1}}, [](Object& words) {
            Value(words, "Greeting", theme::title.Shortened());
            Text(words, "UI_ChooseActivity", theme::softBody.OneLine());
        });
        OpensTutorial(IconButton(head, "Help", "help"), tutorial);
    });
}

PreloadScene& AddPreloader(Object& object) {
    auto& preloader = object.Add<PreloadScene>();
    // The same four scenes that the cards below open; the two lists have to be kept in step.
    preloader.scenesToPreload = {LISTEN_SCENE, BREATHE_SCENE, MOVE_SCENE, BRAIN_TRACKER_SCENE};
    preloader.downloadComplete = &AssetBundleLoader::OnDownloadComplete;
    // The first download ends before there is a menu; a later one opens the gate over the cards.
    if (AssetBundleLoader::Instance && AssetBundleLoader::Instance->HasClips()) preloader.Preload();
    return preloader;
}

void BuildCards(Object& list, PreloadScene& preloader) {
    // The name makes the keys: `Listen` gives `UI_Listen` for the title and `UI_Listen_Hint` for
    // the text.
    const auto card = [&](const std::string& name, const char* art, const Hue& hue) -> Button& {
        return ActivityCard(list, name, {art, "UI_" + name, "UI_" + name + "_Hint"}, hue);
    };
    // The handlers outlive this function. Capturing by reference works because `preloader` is
    // itself a reference to a component; a local such as `card` must not be used in them.
    card("Breathe", "breathe", theme::breathe).onClick.Add(preloader, [&] {
        preloader.LoadScene(BREATHE_SCENE);
    });
    card("Listen", "listen", theme::listen).onClick.Add(preloader, [&] {
        preloader.LoadScene(LISTEN_SCENE);
    });
    card("Move", "move", theme::move).onClick.Add(preloader, [&] { preloader.LoadScene(MOVE_SCENE); });
    card("BrainTracker", "brain-tracker", theme::brainTracker).onClick.Add(preloader, [&] {
        preloader.LoadScene(BRAIN_TRACKER_SCENE);
    });
}

}  // namespace

UIObject& BuildActivitiesTab(const MainMenu& menu) {
    return Tab(menu.tabBar, menu.panels, {"Activities", "home", "UI_Activities"}, [&](Object& tab) {
        menu.switcher.titlePanel = BuildTitlePanel(tab, menu.tutorial);
        const Object& body = PageBody(tab, [&](Object& list) {
            // The preloader goes on the parent of the tabs, as a tab's own object can be inactive.
            BuildCards(list, AddPreloader(menu.panels));
            WaitForAudio(menu, BuildExerciseGate(list));
        });
        // Read after `PageBody` has returned, as the scroll view is on the body it makes.
        menu.tutorial.exerciseButtons = body.Get<ScrollView>().content;
        menu.tutorial.ySnapToOnTutorialShow = 0;  // The top of the list.
    });
}

}  // namespace scenes
