/*
 * Builds the tutorial as a series of pages under a head with a close button. That button and the
 * last page's "Done" both call HideTutorial. The component sits on a holder around the page, not
 * on the page that fades.
 */
#include "scenes/menu/Tutorial.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/PageView.h"

namespace scenes {
namespace {

// The name serves twice: "Breathe" gives the object BreathePage and the text key
// UI_Tutorial_Breathe, so renaming a page calls for a new key as well.
Object& AddPage(Object& pages, const std::string& name, const std::string& art, const std::string& titleKey) {
    return Column(pages, {.name = name + "Page", .padding = Insets::Symmetric(theme::gutter, 0)},
                  [&](Object& page) {
                      Feature(page, {"tutorial/" + art, titleKey, "UI_Tutorial_" + name});
                  });
}

void BuildPages(Object& pages, ActivityTutorial& tutorial) {
    AddPage(pages, "Welcome", "welcome", "UI_Tutorial_Title");
    AddPage(pages, "Breathe", "breathe", "UI_Breathe");
    AddPage(pages, "Listen", "listen", "UI_Listen");
    AddPage(pages, "Move", "move", "UI_Move");
    AddPage(pages, "BrainTracker", "brain-tracker", "UI_BrainTracker");
    Object& last = AddPage(pages, "Headband", "headband", "UI_Headband");
    PrimaryButton(last, "Done", "Btn_Tutorial_Done").onClick.Add(tutorial, &ActivityTutorial::HideTutorial);
}

void BuildHead(Object& column, ActivityTutorial& tutorial) {
    // The height is the button's touch target plus the padding above and below it.
    const Stack head{.name = "Head",
                     .padding = Insets::All(theme::gap),
                     .justify = Align::End,
                     .wish = {.height = theme::touchTarget + 2 * theme::gap}};
    Button& close = IconButton(Row(column, head, {}), "Close", "close");
    close.onClick.Add(tutorial, &ActivityTutorial::HideTutorial);
    tutorial.closeBtn = close.Owner();
}

}  // namespace

ActivityTutorial& BuildTutorial(Object& canvas) {
    Object& holder = canvas.AddChild("ActivityTutorial");
    auto& tutorial = holder.Add<ActivityTutorial>();
    PageIndicator* view = nullptr;
    Object& page = Page(holder, "Tutorial", [&](Object& column) {
        BuildHead(column, tutorial);
        view = &PageView(column, [&](Object& pages) { BuildPages(pages, tutorial); });
    });
    tutorial.panel = Panel(page, Entrance::Fade);
    // Waits for the fade-out to end, so that the jump back to page 0 is not seen and the next
    // opening starts at the welcome.
    tutorial.panel->functionToCallOnDisableTransitionFinish.Add(*view, &PageIndicator::JumpToScreen, 0);
    return tutorial;
}

}  // namespace scenes
