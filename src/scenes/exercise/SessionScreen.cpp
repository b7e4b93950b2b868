/*
 * Puts the parts of a running session on the player's own object and joins the overlay's events to
 * the player's methods. BuildRemark and BuildReadOut add extra lines that stand outside their
 * parent's layout and start inactive.
 */
#include "scenes/exercise/SessionScreen.h"

#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

/// Clear of the overlay's bars.
constexpr float REMARK_HEIGHT = 190;

}  // namespace

void BuildSessionScreen(SessionPlayer& player, MenuOpener opener) {
    Object& screen = player.Owner();
    // The order of these three calls is the drawing order, so the banner comes last and lies on
    // top.
    BuildInstructions(screen);
    const SessionOverlay overlay = BuildSessionOverlay(screen, opener);
    BuildDisconnectBanner(screen);

    player.exerciseMenu = overlay.menu;
    player.normalTimerColor = theme::text;
    overlay.onTap.Add(player, &SessionPlayer::ToggleMPMode);
    // The menu added its own handlers to the pause, resume and stop buttons while it was built, so
    // the player's come second there.
    overlay.onPause.Add(player, &SessionPlayer::Pause);
    overlay.onResume.Add(player, &SessionPlayer::Resume);
    overlay.onStop.Add(player, &SessionPlayer::Stop);
}

AlphaGroup& BuildRemark(Object& parent, std::string name, const std::string& icon, const std::string& key) {
    const Stack place{.name = std::move(name),
                      .padding = {theme::gutter, theme::gutter, 0, REMARK_HEIGHT},
                      .justify = Align::End,
                      .align = Align::Center,
                      .wish = {.ignored = true}};
    const Stack pill{
        .name = "Pill", .padding = Insets::Symmetric(theme::cardPadding, theme::gap), .spacing = theme::gap};
    Object& remark = Column(parent, place, [&](Object& column) {
        Row(column, pill, [&](Object& row) {
            row.Add<Box>(BoxStyle{theme::scrim, Box::ROUND});
            Icon(row, icon, theme::accent);
            Text(row, key, theme::cardText.OneLine());
        });
    });
    remark.SetActive(false);
    // The object itself is inactive, so raising the group's alpha is not enough to show the
    // remark.
    return remark.Add<AlphaGroup>();
}

Label& BuildReadOut(Object& parent, std::string name, float depth) {
    // The depth becomes the top padding: 100 puts the text 100 units below the parent's top.
    const Stack place{.name = std::move(name),
                      .padding = {theme::gutter, theme::gutter, depth, 0},
                      .wish = {.ignored = true}};
    Label& readOut = Value(Column(parent, place, {}), "Text", theme::caption.In(theme::yellow));
    readOut.Owner().SetActive(false);
    return readOut;
}

}  // namespace scenes
