#include "engine/ui/graphics/Box.h"
#include "scenes/exercise/SessionOverlay.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using exercises::BlinkingUI;

/// Below the clock, and above a page's main button.
constexpr Insets NOTICE_MARGINS{theme::gutter, theme::gutter, 156, 2 * theme::gutter + theme::buttonHeight};
/// Hard under a session's clock, in the room above what the session shows, where a banner covers nothing.
constexpr Insets BANNER_MARGINS{theme::gutter, theme::gutter, 114, 0};

/// A hidden sheet with a small card at its top or its bottom. It takes no touches.
Object& Notice(Object& parent, std::string name, Align place, Color mark, const Blueprint& text) {
    const bool top = place == Align::Start;
    const Stack card{
        .name = "Card",
        .padding = top ? Insets::Symmetric(theme::cardPadding, theme::gap) : Insets::All(theme::cardPadding),
        .spacing = theme::gap};
    return Overlay(parent, std::move(name), [&](Object& sheet) {
        sheet.SetActive(false);
        sheet.Add<AlphaGroup>();
        ContentColumn(sheet, [&](Object& page) {
            Column(page,
                   {.padding = top ? BANNER_MARGINS : NOTICE_MARGINS, .justify = place, .wish = {.flex = 1}},
                   [&](Object& area) {
                       Object& row = Row(area, card, text);
                       Icon(row, "info", mark).Owner().SetSiblingIndex(0);
                       Wish(row.Child(1), {.flex = 1});
                       row.Add<Box>(BoxStyle{.color = theme::card,
                                             .radius = theme::cardRadius,
                                             .border = mark.WithAlpha(0.6f),
                                             .borderWidth = theme::lineWidth});
                   });
        });
    });
}

}  // namespace

BlinkingUI& BuildDisconnectBanner(Object& parent) {
    const Object& object = Overlay(parent, "DisconnectBanner", [](Object& sheet) {
        sheet.Add<exercises::BlurEffect::Foreground>();
        auto& banner = sheet.Add<BlinkingUI>();
        banner.parent = Notice(sheet, "Banner", Align::Start, theme::orange, [&](Object& row) {
            banner.blinkText = Value(row, "Message", theme::cardText);
        });
        banner.canvasGroup = banner.parent->Get<AlphaGroup>();
    });
    return object.Get<BlinkingUI>();
}

ToastPrompt& Toast(Object& parent, const std::string& key, Align place) {
    const auto text = [&](Object& row) { Text(row, key, theme::cardText); };
    return Notice(parent, "Toast", place, theme::accent, text).Add<ToastPrompt>();
}

}  // namespace scenes
