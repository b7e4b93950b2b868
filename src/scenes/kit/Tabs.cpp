/*
 * Builds a tab bar and the tabs it switches between. The bar is made first, with an empty row for
 * buttons; each tab then adds one button to that row and one panel under `panels`. The bar's
 * component lists both, and a tap sends it the index of the button, so buttons, helpers and panels
 * must stay in the same order.
 */
#include "scenes/kit/Tabs.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Pages.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

constexpr float BAR_HEIGHT = 66;
constexpr float HEAD_MARGIN = 32;
constexpr float SWITCH_SECONDS = 0.18f;
constexpr const char* BUTTONS = "Tabs";

void AddButton(MainMenuBottomButtons& bar, const TabLook& look) {
    const Stack stack{.name = look.name,
                      .padding = Insets::Symmetric(theme::tightGap, 0),
                      .spacing = theme::tightGap,
                      .justify = Align::Center,
                      .wish = {.height = BAR_HEIGHT, .flex = 1}};
    // Needs a bar made by `TabBar`, whose row has this name.
    Column(*bar.Owner().FindByName(BUTTONS), stack, [&](Object& button) {
        button.Add<AlphaGroup>();
        // The button's place in the row is its tab number: 0 for the first, 1 for the second.
        // Another child in that row would shift the numbers away from the lists in `bar`.
        button.Add<Button>().onClick.Add(bar, &MainMenuBottomButtons::SwitchPanel, button.SiblingIndex());
        auto& helper = button.Add<MainMenuBottomButtonHelper>();
        helper.iconImage = Icon(button, look.icon);
        helper.iconText = Text(button, look.key, theme::tabLabel);
        helper.defaultColor = theme::softText;
        helper.enabledColor = theme::accent;
        bar.helpers.emplace_back(helper);
    });
}

}  // namespace

MainMenuBottomButtons& TabBar(Object& parent) {
    Object& safeArea = Overlay(parent, "SafeArea", KeepClearOfBars);
    const Object& object = Overlay(safeArea, "TabBar", [](Object& bar) {
        bar.Transform().DockBottom(BAR_HEIGHT);
        bar.Add<AlphaGroup>();
        bar.Add<InputBlocker>();
        bar.Add<MainMenuBottomButtons>();
        Overlay(bar, "Ground", [](Object& ground) {
            ground.Transform().Stretch({.bottom = -BAR_HEIGHT});  // On under the navigation bar.
            ground.Add<Box>(BoxStyle{theme::backgroundTop});
        });
        Overlay(bar, "Edge", [](Object& edge) {
            edge.Transform().DockTop(1);
            edge.Add<Box>(BoxStyle{theme::card});
        });
        bar.Add<LayoutGroup>(Axis::Vertical);
        Row(bar, {.name = BUTTONS, .wish = {.width = theme::contentWidth}}, {});
        Panel(bar, Entrance::Fade);
        // The bar is there from the start, whatever state `Panel` leaves it in.
        bar.SetActive(true);
    });
    return object.Get<MainMenuBottomButtons>();
}

UIObject& Tab(MainMenuBottomButtons& bar, Object& panels, const TabLook& look, const Blueprint& content) {
    AddButton(bar, look);
    Object& object = Overlay(panels, look.name + "Tab", [&](Object& tab) {
        // Leaves out the 66 units that the bar covers, so that content does not end up beneath it.
        tab.Transform().Stretch({.bottom = BAR_HEIGHT});
        ContentColumn(tab, content);
    });
    UIObject& panel = Panel(object, Entrance::Fade);
    panel.onEnableTransitionDuration = SWITCH_SECONDS;
    // Fading out takes 0.09 seconds, half the 0.18 of fading in.
    panel.onDisableTransitionDuration = SWITCH_SECONDS / 2;
    // Must come before the panel joins the list: the list is empty for the first tab, which starts
    // shown, and no longer for the second, which starts hidden.
    object.SetActive(bar.bottomButtonPanels.empty());
    bar.bottomButtonPanels.emplace_back(panel);
    return panel;
}

Object& TabHead(Object& tab, std::string name, const Blueprint& content) {
    const Insets padding{theme::gutter, theme::gap, HEAD_MARGIN, theme::cardPadding};
    return Row(tab, {.name = std::move(name), .padding = padding}, content);
}

void TabTitle(Object& tab, const std::string& key) {
    TabHead(tab, "Title",
            [&](Object& head) { Wish(Text(head, key, theme::title.OneLine()).Owner(), {.flex = 1}); });
}

}  // namespace scenes
