/*
 * Builds the pieces of a settings list and the head of a form as child objects of a parent the
 * caller passes in. A group first runs the caller's blueprint, which adds the rows, and then goes
 * back over those rows to draw the lines between them. Builders whose parts are tapped or filled
 * later return references to the button and labels, and the caller connects them.
 */
#include "scenes/kit/Settings.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

constexpr float PROFILE_HEIGHT = 80;
constexpr float AVATAR_SIZE = 52;
constexpr float HALO_SIZE = 80;
constexpr float SMALL_ICON_SIZE = 20;

// The icon is half as wide as the disc: 26 in the avatar of 52, 40 in the halo of 80.
void Disc(Object& parent, float size, Color color, const std::string& icon, Color iconColor) {
    Object& disc = Wish(parent.AddChild("Disc"), {.width = size, .height = size, .align = Align::Center});
    disc.Add<Box>(BoxStyle{color, Box::ROUND});
    Icon(disc, icon, iconColor, size / 2);
}

void RuleAbove(Object& row) {
    Overlay(row, "Rule", [](Object& rule) {
        rule.Transform().DockTop(1);
        rule.Add<Box>(BoxStyle{theme::outline.WithAlpha(0.45f)});
    });
}

}  // namespace

ProfileCardParts ProfileCard(Object& parent, std::string name) {
    const Stack stack{.name = std::move(name),
                      .padding = Insets::Symmetric(theme::cardPadding, theme::gap),
                      .spacing = theme::gap,
                      .wish = {.minHeight = PROFILE_HEIGHT}};
    Object& card = Row(parent, stack, {});
    card.Add<Box>(
        BoxStyle{theme::breathe.deep, theme::cardRadius, theme::breathe.dusk, FadeDirection::DownRight});
    Disc(card, AVATAR_SIZE, theme::accent, "account", theme::onAccent);
    Object& words = Column(card, {.name = "Words", .wish = {.flex = 1}}, {});
    Icon(card, "edit", theme::text, SMALL_ICON_SIZE);
    // The braces evaluate from left to right, so UserName is added to the column before UserEmail.
    return {card.Add<Button>(), Value(words, "UserName", theme::cardTitle.Shortened()),
            Value(words, "UserEmail", theme::cardText.Shortened())};
}

Object& SettingGroup(Object& parent, std::string name, const Blueprint& rows) {
    Object& group = Card(
        parent, {.name = std::move(name), .padding = Insets::Symmetric(theme::cardPadding, theme::tightGap)},
        rows);
    // Runs once `rows` has filled the group: a row added to the returned group later gets no line.
    for (Object* row : group.Children()) {
        // The line belongs to the lower row of a pair, so the first row has none and three rows
        // get two lines.
        if (row->SiblingIndex() > 0) RuleAbove(*row);
    }
    return group;
}

SettingParts Setting(Object& group, std::string name, const std::string& icon, const std::string& key) {
    Object& row =
        Row(group,
            {.name = std::move(name), .spacing = theme::gap, .wish = {.minHeight = theme::touchTarget}}, {});
    Icon(row, icon, theme::accent);
    Text(row, key, theme::body.OneLine());
    Label& value = Value(row, "Value", theme::cardText.In(theme::softText).RightAligned().Shortened());
    // The value takes the width left over by the icons and the text.
    Wish(value.Owner(), {.flex = 1});
    Icon(row, "forward", theme::softText, SMALL_ICON_SIZE);
    return {row.Add<Button>(), value};
}

void FormHead(Object& parent, const std::string& icon, const std::string& key, Color color) {
    const Stack stack{.name = "FormHead", .padding = Insets::All(theme::gap), .spacing = theme::cardPadding};
    Column(parent, stack, [&](Object& head) {
        Disc(head, HALO_SIZE, color.WithAlpha(0.16f), icon, color);
        Text(head, key, theme::softBody.Centered());
    });
}

}  // namespace scenes
