/*
 * Builds the page that scans a headband's QR code, together with its two camera dialogs, and
 * connects their parts to a `KelviruneQRScanner`. The whole overlay starts inactive. Within it,
 * the viewfinder holds the camera preview and two sets of corner marks, and below it lie three
 * feedback cards, hidden at first. The back button closes the scanner directly; the dialog for a
 * missing camera does so once it has disappeared.
 */
#include "scenes/headband/QrScanner.h"

#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float VIEWFINDER_SIDE = 330;
constexpr float VIEWFINDER_RADIUS = 32;
/// The corner marks close in on a code that is seen.
constexpr Vec2 OPEN_MARKS{270, 270};
constexpr Vec2 CLOSED_MARKS{244, 244};
constexpr float NOTICE_ICON_SIZE = 48;

Object& CornerMarks(Object& viewfinder, std::string name, Vec2 size, Color color) {
    return Overlay(viewfinder, std::move(name),
                   [&](Object& marks) { Picture(marks, "qr/corners", size).color = color; });
}

void Viewfinder(Object& column, KelviruneQRScanner& scanner) {
    Object& viewfinder =
        Wish(column.AddChild("Viewfinder"), {.width = VIEWFINDER_SIDE, .height = VIEWFINDER_SIDE});
    // Cuts whatever is inside to the rounded square, including a preview that the aspect ratio
    // makes larger than it.
    viewfinder.Add<Mask>(VIEWFINDER_RADIUS);
    viewfinder.Add<Box>(BoxStyle{theme::card});
    viewfinder.AddChild("Preview", [&](Object& preview) {
        scanner.camPreview = preview.Add<Image>(Sprite(), Image::Fit::Stretch);
        scanner.camPreviewARF = preview.Add<AspectRatioFitter>();
    });
    scanner.noQRDetected = CornerMarks(viewfinder, "NoQRDetected", OPEN_MARKS, theme::text);
    scanner.qrDetected = CornerMarks(viewfinder, "QRDetected", CLOSED_MARKS, theme::accent);
    // The two sets of marks stand for opposite states, so one of them starts inactive.
    scanner.qrDetected->SetActive(false);
}

// The name also forms the text keys: "Unavailable" gives "UI_QrUnavailableTitle" and
// "UI_QrUnavailable". Renaming a card therefore changes which texts it shows.
Object& Feedback(Object& column, const std::string& name, const std::string& icon, Color color) {
    Object& card = Card(column, {.name = name}, [&](Object& content) {
        Row(content, {.spacing = theme::gap}, [&](Object& row) {
            Icon(row, icon, color);
            Column(row, {.spacing = theme::tightGap, .wish = {.flex = 1}}, [&](Object& texts) {
                Text(texts, "UI_Qr" + name + "Title", theme::heading.In(color));
                Text(texts, "UI_Qr" + name, theme::cardText);
            });
        });
    });
    card.SetActive(false);
    return card;
}

void ScannerBody(Object& body, KelviruneQRScanner& scanner) {
    Text(body, "UI_QrHint", theme::softBody.Centered());
    Gap(body, theme::tightGap);
    Viewfinder(body, scanner);
    Gap(body, theme::tightGap);
    Column(body, {.name = "Feedback", .wish = {.width = VIEWFINDER_SIDE}}, [&](Object& column) {
        // The braces evaluate from left to right, so the cards have the same order in the list as
        // in the column.
        scanner.qrDetectedFeedbacks = {Feedback(column, "IncorrectQR", "close", theme::orange),
                                       Feedback(column, "Unavailable", "headband", theme::yellow),
                                       Feedback(column, "Connecting", "check", theme::green)};
    });
}

/// Says why the camera cannot be used. Its one button closes it.
UIObject& CameraDialog(Object& parent, std::string name, const std::string& key,
                       const std::string& buttonKey) {
    UIObject& dialog = Dialog(parent, std::move(name), [&](Object& card) {
        Icon(card, "camera-off", theme::accent, NOTICE_ICON_SIZE);
        Text(card, key + "Title", theme::subtitle.Centered());
        Text(card, key, theme::softBody.Centered());
        PrimaryButton(card, "Close", buttonKey);
    });
    // Wired up after the dialog is built, because the handler needs the dialog itself. The search
    // finds the right button as long as the card has just this one.
    dialog.Owner().FindBelow<Button>()->onClick.Add(dialog, &UIObject::SetActiveOnClick, false);
    return dialog;
}

}  // namespace

KelviruneQRScanner& BuildQrScanner(Object& pages, ScanKelviruneUI& scanPage) {
    Object& root = Overlay(pages, "QrScanner", [](Object& object) { object.SetActive(false); });
    auto& scanner = root.Add<KelviruneQRScanner>();
    // The scan page may already have a group; reusing it avoids a second one on the same object.
    scanner.scanKelviruneUI = scanPage.Owner().GetOrAdd<AlphaGroup>();
    Page(root, "Page", [&](Object& column) {
        TopBar(column, "UI_QrTitle").onClick.Add(scanner, &KelviruneQRScanner::CloseScanner);
        PageBody(column, [&](Object& body) { ScannerBody(body, scanner); });
    });

    UIObject& noCamera = CameraDialog(root, "NoCamera", "Popup_QrNoCamera", "Btn_QrBackToList");
    // Closing happens in two steps: the button hides the dialog, and the end of that transition
    // closes the scanner. Closing the scanner straight from the button would deactivate the
    // dialog's parent before it could fade.
    noCamera.functionToCallOnDisableTransitionFinish.Add(scanner, &KelviruneQRScanner::CloseScanner);
    scanner.noCameraNotice = noCamera.Owner();
    // This dialog hangs on `pages` and not on the scanner's root, so it can be shown while the
    // scanner is inactive. Dismissing it leaves the scanner untouched.
    scanner.noCameraPermissionPopup_Android =
        CameraDialog(pages, "NoCameraPermission", "Popup_QrNoPermission", "Btn_Ok").Owner();
    return scanner;
}

}  // namespace scenes
