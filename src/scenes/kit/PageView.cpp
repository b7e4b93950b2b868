/*
 * Builds a pager that scrolls sideways: a masked viewport, whose content object the caller fills
 * with pages, and a row of controls. PageView creates the PageIndicator on the viewport, and
 * BuildControls then hands it the buttons, the bullet row and the bullet's look.
 */
#include "scenes/kit/PageView.h"

#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"

namespace scenes {
namespace {

constexpr float BULLET_SIZE = 11;
constexpr float BULLET_GAP = 7;

/// In a slot that keeps its room while the button is hidden.
Object& PageButton(Object& row, const std::string& name, const std::string& icon) {
    Object& slot = Wish(row.AddChild("Slot"), {.width = theme::touchTarget, .height = theme::touchTarget});
    Object& button = IconButton(slot, name, icon).Owner();
    button.Add<Box>(BoxStyle{theme::card, Box::ROUND});
    return button;
}

void BuildControls(Object& row, PageIndicator& view) {
    // The flex lets the bullets fill the room between two slots of equal width, so they stay in
    // the middle of the row.
    const Stack bullets{
        .name = "Bullets", .spacing = BULLET_GAP, .justify = Align::Center, .wish = {.flex = 1}};
    view.previousButton = PageButton(row, "Previous", "back");
    view.pagination = Row(row, bullets, {});
    view.nextButton = PageButton(row, "Next", "next");
    view.paginationSprite = LoadSprite("icons/bullet");
    view.paginationColor = theme::accent;
    view.pageIndicatorSize = BULLET_SIZE;
}

}  // namespace

PageIndicator& PageView(Object& column, const Blueprint& pages) {
    const Object& viewport = column.AddChild("PageView", [&](Object& object) {
        Wish(object, {.flex = 1}).Add<Mask>();
        auto& scroll = object.Add<ScrollView>();
        scroll.horizontal = true;
        scroll.vertical = false;
        scroll.content = object.AddChild("Content", pages).Transform();

        auto& view = object.Add<PageIndicator>();
        view.fastSwipeThreshold = theme::touchTarget;
        // The row is added to the column and not to the viewport under construction, so it stands
        // outside the mask. It is built here because BuildControls needs the indicator.
        Row(column, {.name = "PageControls", .padding = Insets::All(theme::gutter)},
            [&](Object& row) { BuildControls(row, view); });
    });
    return viewport.Get<PageIndicator>();
}

}  // namespace scenes
