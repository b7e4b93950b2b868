/*
 * Builds an exercise's first page: a top bar, a header, a scrolling list of sub-exercises and a
 * hidden slideshow that explains the exercise. `ChoiceOf` derives the text keys, the caller adds
 * the items, and `BuildChoicePage` copies the texts and pictures into a
 * `SubExerciseSelectionPanel` and hands it the labels, buttons and containers it drives. Item
 * cards are not built here: the panel receives `ItemCard` as the recipe for them.
 */
#include "scenes/exercise/ChoicePage.h"

#include <utility>

#include "engine/ui/controls/HoldButton.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "foundation/startup/changeSceneButton.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using List = SubExerciseSelectionPanel;

constexpr float HEADER_HEIGHT = 76;
constexpr float HEADER_ICON_SIZE = 36;
constexpr float THUMBNAIL_SIZE = 76;
constexpr float THUMBNAIL_RADIUS = 14;
constexpr float CARD_INSET = 10;

// Turns an empty object into one card: thumbnail, words, then an arrow. The parts that differ
// between items are stored in `SubExerciseItemUI`, to be filled in later.
void ItemCard(Object& card) {
    const Insets padding{CARD_INSET, theme::gap, CARD_INSET, CARD_INSET};
    card.Add<LayoutGroup>(Axis::Horizontal, LayoutRules{padding, theme::cardPadding});
    card.Add<Box>(BoxStyle{theme::card, theme::cardRadius});
    auto& ui = card.Add<SubExerciseItemUI>();
    ui.button = card.Add<Button>();

    Object& frame = Wish(card.AddChild("Thumbnail"), {.width = THUMBNAIL_SIZE, .height = THUMBNAIL_SIZE});
    // The mask rounds the corners of whatever picture lies inside the frame, so the thumbnails
    // themselves can be plain squares.
    frame.Add<Mask>(THUMBNAIL_RADIUS);
    ui.image = frame.AddChild("Picture").Add<Image>(Sprite(), Image::Fit::Cover);
    // With `flex` the words take the width that the thumbnail and the arrow leave over, which
    // keeps the arrow at the card's far edge.
    Column(card, {.name = "Words", .spacing = theme::tightGap, .wish = {.flex = 1}}, [&](Object& words) {
        ui.title = Value(words, "Title", theme::heading.OneLine());
        ui.comingSoonGraphic = Text(words, "UI_ComingSoon", theme::softBody).Owner();
        ui.description = Value(words, "Description", theme::cardText.In(theme::softText));
    });
    Icon(card, "forward", theme::softText);
}

void Header(Object& page, List& list, Color iconColor) {
    // The slot keeps the list in its place while the header is away.
    Object& slot = Wish(page.AddChild("HeaderSlot"), {.height = HEADER_HEIGHT});
    // The wider right padding reserves room for the icon, which is an overlay and so takes no
    // space in the column. Without it a long title would run under the icon.
    const Insets padding{theme::gutter, theme::gutter + HEADER_ICON_SIZE + theme::gap, 0, 0};
    const Stack stack{.name = "Header", .padding = padding, .spacing = theme::tightGap};
    Object& header = Column(slot, stack, [&](Object& column) {
        list.headerTitleUI = Value(column, "Title", theme::subtitle.OneLine());
        list.headerDescUI = Value(column, "Description", theme::cardText.In(theme::softText));
        const Vec2 size{HEADER_ICON_SIZE, HEADER_ICON_SIZE};
        Image& icon = Picture(Overlay(column, "Icon"), "", size);
        icon.Transform().Place(anchor::TOP_RIGHT, size, {-theme::gutter, -2 * theme::tightGap});
        icon.color = iconColor;
        list.headerExerciseIconUI = icon;
    });
    // The header is a panel of its own inside the page, so it can fade separately. It starts out
    // active.
    Panel(header, Entrance::Fade).Owner().SetActive(true);
}

// Adds a round button at the top or bottom edge of the list. Scrolling begins with the press and
// ends with the release, so both `start` and `stop` have to be given.
Object& Arrow(Object& parent, std::string name, Vec2 edge, List& list, void (List::*start)(),
              void (List::*stop)()) {
    return parent.AddChild(std::move(name), [&](Object& arrow) {
        const bool pointsUp = edge == anchor::TOP;
        // Offsets grow upwards, so the top arrow needs a negative one and the bottom arrow a
        // positive one to move inwards from their edges.
        arrow.Transform().Place(edge, {theme::touchTarget, theme::touchTarget},
                                {0, pointsUp ? -theme::tightGap : theme::gap});
        arrow.Add<Box>(BoxStyle{theme::outline, Box::ROUND});
        // Both arrows use the same "down" icon, turned by half a circle for the top one.
        Icon(arrow, "down").Transform().SetRotation(pointsUp ? 180 : 0);
        auto& button = arrow.Add<HoldButton>();
        button.onPress.Add(list, start);
        button.onRelease.Add(list, stop);
        arrow.SetActive(false);
    });
}

// The arrows are children of the area around the scrolling window, not of its content, so they
// stay put while the cards move.
void Items(Object& page, List& list) {
    Object& area = Wish(page.AddChild("List"), {.flex = 1});
    Object& window = PageBody(area, {});
    list.maskingScrollRect = window.Transform();
    list.subExerciseItemLayoutGroup = window.Get<ScrollView>().content;
    list.subExerciseItemUITemplate = ItemCard;
    list.scrollUp = Arrow(area, "ScrollUp", anchor::TOP, list, &List::StartScrollUp, &List::StopScrollUp);
    list.scrollDown =
        Arrow(area, "ScrollDown", anchor::BOTTOM, list, &List::StartScrollDown, &List::StopScrollDown);
}

// Copies the choice into the panel and loads its pictures at once. Items keep their order, and
// those added to `choice` afterwards have no effect.
void Describe(List& list, const ChoicePage& choice) {
    list.headerTitle_MessageKey = choice.titleKey;
    list.headerDesc_MessageKey = choice.descriptionKey;
    list.headerExerciseIcon = LoadSprite("icons/" + choice.icon);
    for (const Story& item : choice.items) {
        list.subExerciseItems.push_back({.subExerciseTitle_MessageKey = item.titleKey,
                                         .subExerciseDesc_MessageKey = item.textKey,
                                         .subExerciseImg = LoadSprite(item.art)});
    }
}

}  // namespace

// "Breathe", for example, gives the keys "UI_Breathe", "Breathe_Title" and "Breathe_Description".
// `items` stays empty.
ChoicePage ChoiceOf(const std::string& name, std::string icon, Hue hue, Slides slides) {
    return {.nameKey = "UI_" + name,
            .titleKey = name + "_Title",
            .descriptionKey = name + "_Description",
            .icon = std::move(icon),
            .hue = hue,
            .slides = std::move(slides)};
}

List& BuildChoicePage(Object& canvas, const ChoicePage& choice) {
    const Object& root = Overlay(canvas, "Choice", [&](Object& object) {
        Panel(object, Entrance::Fade);
        auto& list = object.Add<List>();
        Describe(list, choice);
        // Set inside the `Page` callback and used after it, because the slideshow is added to the
        // whole object and not to the page's column.
        Button* howItWorks = nullptr;
        Page(object, "Page", [&](Object& page) {
            list.backButton = TopBar(page, choice.nameKey);
            // "Balance" has to exist by now, as the result of the search is dereferenced
            // unchecked; the top bar must therefore be built first.
            howItWorks = &IconButton(*page.FindByName("Balance"), "HowItWorks", "help");
            Header(page, list, choice.hue.bright);
            Items(page, list);
        });
        list.backButton->onClick.Add(object.Add<changeSceneButton>(), &changeSceneButton::changeScene,
                                     std::string("MainMenuScene"));
        howItWorks->onClick.Add(BuildSlideshow(object, choice.slides), &UIObject::SetActiveOnClick, true);
    });
    return root.Get<List>();
}

}  // namespace scenes
