/*
 * Builds the pairing page around one `ScanKelviruneUI`, which is added first so that the builders
 * can store their objects in it. The views for searching, for the results and for connecting share
 * one parent, and this code only hands them over without choosing between them. `Show` gives the
 * steps of searching and connecting a common frame. Clicks run methods of the component, and the
 * ways out of the page wired here go through `GoBackToSavedKelviruneScreen`.
 */
#include "scenes/headband/ScanPage.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Box.h"
#include "headset/signal/EnableOnlyOnKV2Connected.h"
#include "headset/signal/SignalQualityCheck.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr Vec2 ART_SIZE{320, 300};
/// Of the disc in the drawings.
constexpr float ORB_DIAMETER = 240;
constexpr int RIPPLE_COUNT = 3;
constexpr float RIPPLE_REACH = 1.5f;
constexpr float RIPPLE_SECONDS = 3;
constexpr float SEAL_SIZE = 56;
// From the middle of the art. The offset is about 120 long (85 * 1.414), which is the orb's
// radius, so the seal sits on the rim.
constexpr Vec2 SEAL_PLACE{85, -85};
constexpr float WORDS_HEIGHT = 104;
// Room for two buttons and the gap between them, the most that a step here has.
constexpr float ACTIONS_HEIGHT = 2 * theme::buttonHeight + theme::gap;

/// Rings that keep spreading from the orb.
void Ripples(Object& art) {
    for (int i = 0; i < RIPPLE_COUNT; ++i) {
        art.AddChild("Ripple", [i](Object& ripple) {
            ripple.Transform().Place(anchor::CENTER, {ORB_DIAMETER, ORB_DIAMETER});
            auto& ring = ripple.Add<Box>(BoxStyle{.radius = Box::ROUND, .borderWidth = theme::lineWidth});
            // Each ring runs a third of a cycle ahead of the one before. At progress 0.5 the third
            // ring, with a lead of 0.667, wraps round to t = 0.167, which gives a scale of 1.083
            // and an alpha of 0.7 * 0.833 = 0.583. Without the cast the division would be one of
            // integers and give 0, and the rings would coincide.
            const auto spread = [&ring, lead = static_cast<float>(i) / RIPPLE_COUNT](float progress) {
                const float t = std::fmod(progress + lead, 1.0f);
                ring.Transform().SetScale(Lerp(1, RIPPLE_REACH, t));
                // Falls to 0 as the ring reaches its full size, and rises from 0 over the first
                // tenth of the cycle, 0.3 seconds. The jump back to the small ring therefore can't
                // be seen.
                ring.border = theme::accent.WithAlpha(0.7f * (1 - t) * Clamp01(t * 10));
            };
            ripple.Add<Animator>().AddState(
                {.name = "Spread", .seconds = RIPPLE_SECONDS, .loops = true, .pose = spread});
        });
    }
}

void Seal(Object& art) {
    Object& seal = art.AddChild("Seal");
    seal.Transform().Place(anchor::CENTER, {SEAL_SIZE, SEAL_SIZE}, SEAL_PLACE);
    seal.Add<Box>(BoxStyle{theme::green, Box::ROUND});
    Icon(seal, "check", theme::onAccent, SEAL_SIZE / 2);
}

struct Moment {
    std::string name;
    Blueprint art;
    std::string titleKey;
    Blueprint words;
    Blueprint actions;
};

/// One step of the pairing. Drawing, words and buttons lie in the same places in each.
Object& Show(Object& parent, const Moment& moment) {
    const Insets padding{theme::gutter, theme::gutter, 0, theme::gutter};
    return Column(parent, {.name = moment.name, .padding = padding}, [&](Object& column) {
        Spacer(column);
        // Fixed to the height of the drawings, so that the art of two steps lines up when they
        // show together.
        Wish(column.AddChild("Art", moment.art), {.height = ART_SIZE.y});
        Gap(column, theme::gutter + theme::gap);
        // The column is made even for a step without words, so its height stays reserved. Long
        // words can still make it grow.
        Column(column, {.name = "Words", .spacing = theme::gap, .wish = {.minHeight = WORDS_HEIGHT}},
               [&](Object& words) {
                   if (!moment.words) return;
                   Text(words, moment.titleKey, theme::subtitle.Centered());
                   moment.words(words);
               });
        Spacer(column);
        // Buttons gather at the end of a fixed height, so a lone button stands where the lower of
        // two would.
        Column(column,
               {.name = "Actions",
                .spacing = theme::gap,
                .justify = Align::End,
                .wish = {.height = ACTIONS_HEIGHT}},
               moment.actions);
    });
}

Blueprint Hint(const char* key) {
    return [key](Object& words) { Text(words, key, theme::softBody.Centered()); };
}

void BuildSearchStatus(Object& screen, ScanKelviruneUI& scan) {
    const auto radar = [](Object& art) {
        Picture(art, "pairing/orb", ART_SIZE);
        Picture(art, "pairing/phone", ART_SIZE);
        Ripples(art);
    };
    scan.searchingUI = Show(screen, {"Searching", radar, "UI_Searching", Hint("UI_Searching_Hint")});

    const auto nothing = [](Object& art) { Picture(art, "pairing/not-found", ART_SIZE); };
    const auto again = [&](Object& actions) {
        PrimaryButton(actions, "SearchAgain", "Btn_SearchAgain")
            .onClick.Add(scan, &ScanKelviruneUI::PopulateScannedKelvirune);
    };
    scan.noKelviruneUI =
        Show(screen, {"NothingFound", nothing, "UI_NothingFound", Hint("UI_NothingFound_Hint"), again});
}

void BuildFoundDevices(Object& panel, ScanKelviruneUI& scan) {
    scan.foundDevicesPanel = panel.Add<AlphaGroup>();
    PageBody(panel, [&](Object& body) {
        Column(body,
               {.name = "Words", .padding = Insets::Symmetric(0, theme::gap), .spacing = theme::tightGap},
               [](Object& words) {
                   Text(words, "UI_Found", theme::subtitle);
                   Text(words, "UI_Found_Hint", theme::softBody);
               });
        scan.scannedDeviceListParent = Column(body, {.name = "ScannedList", .spacing = theme::gap}, {});
        Spacer(body);
        scan.useQRScanningBtn = SecondaryButton(body, "UseQr", "Btn_UseQr").Owner();
    });
}

void BuildConnectedActions(Object& actions, ScanKelviruneUI& scan) {
    Button& check = SecondaryButton(actions, "CheckFit", "Btn_CheckFit");
    check.Owner().Add<AlphaGroup>();
    check.Owner().Add<EnableOnlyOnKV2Connected>();
    // Leaves the pairing page first, then opens the check. `instance` is read at the click and not
    // while building, so the check may be built after this page.
    check.onClick.Add(scan, [&scan] {
        scan.GoBackToSavedKelviruneScreen();
        SignalQualityCheck::instance->ToggleSensorContactCheckPanel(true);
    });
    PrimaryButton(actions, "Done", "Btn_PairingDone")
        .onClick.Add(scan, &ScanKelviruneUI::GoBackToSavedKelviruneScreen);
}

// The headband is a step of art alone. It is built before the other two, whose ripples and seal
// fall on the same spot because `Show` lays out all three alike.
void BuildConnectionStatus(Object& screen, ScanKelviruneUI& scan) {
    const auto headband = [&](Object& art) {
        Picture(art, "pairing/orb", ART_SIZE);
        // Both generations are drawn in the same place on the orb, and `scan` gets a reference to
        // each so that they can be switched separately.
        scan.kv1Image = Picture(art, "pairing/first-generation", ART_SIZE).Owner();
        scan.kv2Image = Picture(art, "pairing/second-generation", ART_SIZE).Owner();
    };
    Show(screen, {.name = "Headband", .art = headband});

    // A headband that never answers must not hold the user here.
    const auto leave = [&](Object& actions) {
        LinkButton(actions, "Leave", "Btn_ConnectInBackground")
            .onClick.Add(scan, &ScanKelviruneUI::GoBackToSavedKelviruneScreen);
    };
    scan.connectingFeedbackUI =
        Show(screen, {"Connecting", Ripples, "UI_Connecting", Hint("UI_Connecting_Hint"), leave});

    const auto name = [&](Object& words) {
        scan.connectedDeviceUI = Value(words, "Name", theme::softBody.Centered());
    };
    const auto onward = [&](Object& actions) { BuildConnectedActions(actions, scan); };
    scan.connectedFeedbackUI = Show(screen, {"Connected", Seal, "UI_Connected", name, onward});
}

void BuildViews(Object& views, ScanKelviruneUI& scan) {
    scan.searchStatusScreen =
        views.AddChild("SearchStatus", [&](Object& screen) { BuildSearchStatus(screen, scan); });
    Column(views, {.name = "Found"}, [&](Object& panel) { BuildFoundDevices(panel, scan); });
    // In child order the shield comes after the two search views and before the connection views.
    // Keep it between them when adding a view.
    scan.inputBlocker = TouchShield(views);
    scan.connectionStatusScreen =
        views.AddChild("ConnectionStatus", [&](Object& screen) { BuildConnectionStatus(screen, scan); });
}

}  // namespace

ScanKelviruneUI& BuildScanPage(Object& pages) {
    const Object& object = Overlay(pages, "ScanPage", [](Object& page) {
        page.Add<AlphaGroup>();
        auto& scan = page.Add<ScanKelviruneUI>();
        Page(page, "Page", [&](Object& column) {
            Button& back = TopBar(column, "Btn_AddHeadband");
            back.onClick.Add(scan, &ScanKelviruneUI::GoBackToSavedKelviruneScreen);
            scan.backButton = back.Owner();
            Wish(column.AddChild("Views", [&](Object& views) { BuildViews(views, scan); }), {.flex = 1});
        });
        Panel(page, Entrance::Fade);
    });
    return object.Get<ScanKelviruneUI>();
}

}  // namespace scenes
