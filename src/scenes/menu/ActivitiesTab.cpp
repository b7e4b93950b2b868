#include "engine/ui/controls/ScrollView.h"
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

void BuildCards(Object& list, ActivityTutorial& tutorial) {
    const auto add = [&](const std::string& name, const char* art, const Hue& hue) {
        OpensTutorial(ActivityCard(list, name, {art, "UI_" + name, "UI_" + name + "_Hint"}, hue), tutorial);
    };
    add("Breathe", "breathe", theme::breathe);
    add("Listen", "listen", theme::listen);
    add("Move", "move", theme::move);
    add("BrainTracker", "brain-tracker", theme::brainTracker);
}

}  // namespace

UIObject& BuildActivitiesTab(const MainMenu& menu) {
    return Tab(menu.tabBar, menu.panels, {"Activities", "home", "UI_Activities"}, [&](Object& tab) {
        menu.switcher.titlePanel = BuildTitlePanel(tab, menu.tutorial);
        const Object& body = PageBody(tab, [&](Object& list) {
            BuildCards(list, menu.tutorial);
            WaitForAudio(menu, BuildExerciseGate(list));
        });
        menu.tutorial.exerciseButtons = body.Get<ScrollView>().content;
        menu.tutorial.ySnapToOnTutorialShow = 0;  // The top of the list.
    });
}

}  // namespace scenes
