/*
 * Lays out the overlay that shows how the audio download is going, and hands its labels, bar and
 * panels to the loader. The loader sits on the canvas while the page below it starts hidden, so
 * hiding the page leaves the loader active. Three cards of equal height share one column:
 * progress, unpacking and reconnecting. The builders write straight into the loader's fields, and
 * its list of panels is filled once the three exist.
 */
#include "scenes/audio/DownloadOverlay.h"

#include "audio/download/AssetBundleLoader.h"
#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr Vec2 PICTURE_SIZE{300, 240};
constexpr float DIAL_SIZE = 48;
/// The same for all the panels, so that nothing moves when they take turns.
constexpr float PANEL_HEIGHT = 96;
constexpr float STATUS_HEIGHT = 48;

// Gives the cards one fixed height and centres their content, so a card with a single line stands
// as tall as the one with figures and a bar.
Object& StatusCard(Object& parent, std::string name, const Blueprint& content) {
    const Stack stack{.name = std::move(name),
                      .padding = Insets::All(theme::gutter),
                      .spacing = theme::gap,
                      .justify = Align::Center,
                      .wish = {.height = PANEL_HEIGHT}};
    return Card(parent, stack, content);
}

void BuildProgress(Object& card, AssetBundleLoader& loader) {
    Row(card, {.name = "Figures", .spacing = theme::gap}, [&](Object& row) {
        loader.downloadProgressText = Value(row, "Percentage", theme::figure);
        // The percentage takes the spare width, which pushes the size to the right edge.
        Wish(loader.downloadProgressText->Owner(), {.flex = 1});
        loader.downloadSizeText = Value(row, "Size", theme::figure.In(theme::softText).RightAligned());
    });
    loader.progressImage = ProgressBar(card);
}

/// A card with a round sign, and a line of text beside it.
Object& WaitCard(Object& parent, std::string name, const std::string& key, const Blueprint& sign) {
    return StatusCard(parent, std::move(name), [&](Object& card) {
        Row(card, {.name = "Wait", .spacing = theme::cardPadding, .align = Align::Center}, [&](Object& row) {
            // The sign is built inside a fixed square, so a spinner and a countdown take the same
            // room and the text beside them starts at the same place.
            Wish(row.AddChild("Dial", sign), {.width = DIAL_SIZE, .height = DIAL_SIZE});
            Wish(Text(row, key).Owner(), {.flex = 1});
        });
    });
}

void BuildPanels(Object& column, AssetBundleLoader& loader) {
    loader.downloadPanel = StatusCard(column, "Progress", [&](Object& card) { BuildProgress(card, loader); });
    loader.pleaseWaitPanel =
        WaitCard(column, "Unpacking", "UI_PreparingAudio", [](Object& dial) { Spinner(dial, DIAL_SIZE); });
    loader.reconnectPanel = WaitCard(column, "Reconnect", "UI_Reconnecting", [&](Object& dial) {
        // The tinted disc is added before the countdown, so the digits lie on top of it.
        dial.Add<Box>(BoxStyle{theme::accent.WithAlpha(0.16f), Box::ROUND});
        loader.reconnecTtimerText = Value(dial, "Countdown", theme::subtitle.In(theme::accent).Centered());
    });
    // Comes last because it gathers the three references set above; any earlier they would still
    // be unset.
    loader.parentPanel = {loader.downloadPanel, loader.pleaseWaitPanel, loader.reconnectPanel};
}

void BuildPage(Object& page, AssetBundleLoader& loader) {
    // The spare height is split 2 to 3 with the spacer at the end, so 100 spare units leave 40
    // above and 60 below, and the content sits a little above the middle.
    Spacer(page, 2);
    Picture(Wish(page.AddChild("Scene"), {.height = PICTURE_SIZE.y}), "audio/headphones", PICTURE_SIZE);
    Column(page, {.padding = Insets::All(theme::gutter), .spacing = theme::gap}, [&](Object& column) {
        Text(column, "UI_AudioTitle", theme::title.Centered());
        loader.feedbackText = Value(column, "Status", theme::softBody.Centered());
        // Keeps room for the status even when it is empty, so the cards below stay put as messages
        // come and go.
        Wish(loader.feedbackText->Owner(), {.minHeight = STATUS_HEIGHT});
        Gap(column, theme::tightGap);
        BuildPanels(column, loader);
    });
    Spacer(page, 3);
}

}  // namespace

void BuildAudioDownload(Object& scene) {
    Canvas(scene, Sheet::Download, [](Object& canvas) {
        auto& loader = canvas.Add<AssetBundleLoader>();
        loader.questionPicture = LoadSprite("audio/download");
        Object& page = Page(canvas, "AudioDownload", [&](Object& column) { BuildPage(column, loader); });
        // Hidden only after its content is built and bound; the loader is given the page as the
        // object to show.
        page.SetActive(false);
        loader.loaderUIPanel = page;
    });
}

}  // namespace scenes
