/*
 * Builds a sub-page with a cover, one numbered slide for each page of the given slides, and a
 * round play button with a restart button beside it. A VideoPanelController on the stage is given
 * the cover, the buttons and the play and pause marks.
 */
#include "scenes/exercise/Slideshow.h"

#include "engine/ui/graphics/Box.h"
#include "exercises/choice/VideoPanelController.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float PLAY_SIZE = 68;
constexpr float PLAY_ICON_SIZE = 30;
constexpr float PLAY_LIFT = 40;

/// Fills the room above the controls.
Object& Slide(Object& parent, std::string name, const Blueprint& content) {
    // The bottom padding is the top of the play button plus a gap: 40 + 68 = 108 units, and then
    // theme::gap.
    const Insets padding{theme::gap, theme::gap, 0, PLAY_LIFT + PLAY_SIZE + theme::gap};
    return Column(parent, {.name = std::move(name), .padding = padding}, content);
}

Object& Mark(Object& button, std::string name, const std::string& icon) {
    return button.AddChild(std::move(name),
                           [&](Object& mark) { Icon(mark, icon, theme::onAccent, PLAY_ICON_SIZE); });
}

void Controls(Object& parent, VideoPanelController& show) {
    parent.AddChild("PlayButton", [&](Object& play) {
        play.Transform().Place(anchor::BOTTOM, {PLAY_SIZE, PLAY_SIZE}, {0, PLAY_LIFT});
        play.Add<Box>(BoxStyle{theme::accent, Box::ROUND});
        show.playButton = play.Add<Button>();
        show.playMark = Mark(play, "Play", "slides-play");
        show.pauseMark = Mark(play, "Pause", "slides-pause");
        // A child of the play button, so its offset counts from there and it moves along with it.
        show.restartButton = IconButton(play, "Restart", "restart");
        show.restartButton->Transform().SetX(-PLAY_SIZE - theme::gap);
        show.restartButton->Owner().Add<Box>(BoxStyle{theme::outline, Box::ROUND});
    });
}

void Show(Object& stage, const Slides& slides) {
    Wish(stage, {.flex = 1});
    auto& show = stage.Add<VideoPanelController>();
    show.coverSlide = Slide(stage, "Cover", [&](Object& cover) { Feature(cover, slides.cover); });
    const int count = static_cast<int>(slides.pages.size());
    // Steps count from 1 for the names and the step bar, while the list counts from 0: step 1 is
    // "Instruction1" and shows pages[0]. With no pages, the cover stands alone.
    for (int step = 1; step <= count; ++step) {
        Object& page = Slide(stage, "Instruction" + std::to_string(step), [&](Object& column) {
            StepBar(column, step, count);
            Feature(column, slides.pages[step - 1]);
        });
        Panel(page, Entrance::Fade);
    }
    // Comes after the slides so that the buttons are drawn over them.
    Controls(stage, show);
}

}  // namespace

UIObject& BuildSlideshow(Object& parent, const Slides& slides) {
    return SubPage(parent, "Slideshow", "UI_HowItWorks", [&](Object& page) {
        page.AddChild("Slides", [&](Object& stage) { Show(stage, slides); });
    });
}

}  // namespace scenes
