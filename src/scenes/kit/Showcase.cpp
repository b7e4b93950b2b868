/*
 * Builds the illustrated blocks of a page from a `Story`. Two of them share one centred column of
 * picture, headline and text, and differ in object name, art size and headline style. The activity
 * card is a row instead, with a motif, a badge and words inside it, and the gradient box and the
 * button on the row's own object. It returns that button, so the caller decides what a tap does.
 */
#include "scenes/kit/Showcase.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

constexpr Vec2 FEATURE_ART{320, 300};
// Three quarters of FEATURE_ART both ways, 320 to 240 and 300 to 225, so both boxes have the same
// proportions.
constexpr Vec2 EMPTY_ART{240, 225};
constexpr Vec2 MOTIF{220, 110};
constexpr float CARD_HEIGHT = 116;
constexpr float CARD_INSET = 20;
constexpr float BADGE_SIZE = 56;
constexpr float BADGE_ICON_SIZE = 30;

Object& Tell(Object& parent, std::string name, const Story& story, Vec2 artSize, const TextStyle& headline) {
    const Stack stack{.name = std::move(name),
                      .padding = Insets::Symmetric(theme::gap, 0),
                      .spacing = theme::gap,
                      .justify = Align::Center,
                      .wish = {.flex = 1}};
    return Column(parent, stack, [&](Object& column) {
        Picture(column, story.art, artSize);
        Text(column, story.titleKey, headline.Centered());
        Text(column, story.textKey, theme::softBody.Centered());
    });
}

void Badge(Object& parent, const std::string& icon, Color color) {
    Object& badge = Wish(parent.AddChild("Badge"), {.width = BADGE_SIZE, .height = BADGE_SIZE});
    badge.Add<Box>(BoxStyle{color, Box::ROUND});
    Icon(badge, icon, theme::onAccent, BADGE_ICON_SIZE);
}

}  // namespace

Object& Feature(Object& parent, const Story& story) {
    return Tell(parent, "Feature", story, FEATURE_ART, theme::title);
}

Object& EmptyState(Object& parent, const Story& story) {
    return Tell(parent, "EmptyState", story, EMPTY_ART, theme::subtitle);
}

Button& ActivityCard(Object& parent, std::string name, const Story& story, const Hue& hue) {
    const Stack stack{.name = std::move(name),
                      .padding = Insets::Symmetric(CARD_INSET, theme::gap),
                      .spacing = theme::cardPadding,
                      .wish = {.minHeight = CARD_HEIGHT, .flex = 1}};
    Object& card = Row(parent, stack, [&](Object& row) {
        Overlay(row, "Motif", [&](Object& motif) {
            motif.Transform().Place(anchor::BOTTOM_RIGHT, MOTIF);
            // One name serves two pictures: art `listen` loads the sprite `menu/listen` here and
            // is the icon `listen` in the badge.
            motif.Add<Image>(LoadSprite("menu/" + story.art)).color = hue.bright;
        });
        Badge(row, story.art, hue.bright);
        Column(row, {.name = "Words", .spacing = theme::tightGap, .wish = {.flex = 1}}, [&](Object& words) {
            // The title stays on one line and shrinks to fit, while the text below it may wrap.
            Text(words, story.titleKey, theme::cardTitle.OneLine());
            Text(words, story.textKey, theme::cardText);
        });
    });
    card.Add<Box>(BoxStyle{hue.deep, theme::cardRadius, hue.dusk, FadeDirection::DownRight});
    return card.Add<Button>();
}

}  // namespace scenes
