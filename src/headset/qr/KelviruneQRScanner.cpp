/*
 * Runs the camera, its preview and the reading of codes on an object that is shown and hidden as a
 * whole. While it is shown, each frame refreshes the preview, and a task looks at the camera's
 * current picture once per interval. A decoded text goes through parsing, a check that the address
 * has been detected, and the connection attempt; a failure at one of these steps leaves the
 * scanner open for the next try. Closing hides the object, and OnDisable then stops the camera and
 * the task.
 */
#include "headset/qr/KelviruneQRScanner.h"

#include <algorithm>

#include "formats/QrCode.h"
#include "formats/Text.h"
#include "foundation/android/AndroidUtils.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "headset/pairing/ScanKelviruneUI.h"
#include "headset/qr/HeadsetCode.h"
#include "platform/Permissions.h"
#include "platform/Preferences.h"

namespace headset {
namespace {

constexpr float SCAN_INTERVAL_SECONDS = 1;
/// A camera that is still starting may deliver a frame of this width and height.
constexpr int PLACEHOLDER_SIDE = 16;

// Prefers the first camera that does not face front, and otherwise takes the first of the list.
// Null means that there is no camera at all, which SetCamera turns into the notice.
std::unique_ptr<platform::CameraCapture> OpenBackCamera() {
    const std::vector<platform::CameraInfo> cameras = Device().cameras.List();
    if (cameras.empty()) return nullptr;
    const auto back = std::ranges::find(cameras, false, &platform::CameraInfo::isFrontFacing);
    return Device().cameras.Open(back != cameras.end() ? *back : cameras.front());
}

}  // namespace

void KelviruneQRScanner::TryOpenScanner() {
    // The answer to the question that is open comes first.
    if (Device().permissions.IsAsking()) return;
    platform::Preferences& preferences = Device().preferences;
    if (!preferences.HasKey(REQUEST_COUNT_KEY)) preferences.SetInt(REQUEST_COUNT_KEY, 0);
    // With a maximum of 1, the first call without permission finds 0, asks and stores 1; the next
    // finds 1 and shows the pop-up. A permission granted in the meantime wins, as it is tested
    // before the count.
    const int requestCount = preferences.GetInt(REQUEST_COUNT_KEY);

    if (AndroidUtils::RuntimePermissionGranted(AndroidUtils::PERMISSION_CAMERA)) {
        OpenScanner();
        SetCamera();
        ActivateCamera();
    } else if (requestCount >= MAX_REQUEST_COUNT) {
        noCameraPermissionPopup_Android->SetActive(true);
    } else {
        Device().permissions.Request(AndroidUtils::PERMISSION_CAMERA);
        preferences.SetInt(REQUEST_COUNT_KEY, requestCount + 1);
    }
}

void KelviruneQRScanner::OpenScanner() {
    Owner().SetActive(true);
    // The scan screen is only made transparent. Were its object deactivated instead, OnFrame would
    // close the scanner at once.
    scanKelviruneUI->SetAlpha(0);
}

void KelviruneQRScanner::CloseScanner() {
    scanKelviruneUI->SetAlpha(1);
    Owner().SetActive(false);
}

void KelviruneQRScanner::SetCamera() {
    // The capture is kept between openings and merely stopped; only a missing one is looked for
    // again.
    if (!camTexture) camTexture = OpenBackCamera();
    noCameraNotice->SetActive(!camTexture);
    PlayCamera();
}

void KelviruneQRScanner::ActivateCamera() {
    if (!camTexture) return;
    const Vec2 camPreviewSize = camPreview->Transform().Size();
    camPreview->Transform().Place(anchor::CENTER, camPreviewSize);
    PlayCamera();
    Restart(qrScanTask, ScanEverySecond());
}

void KelviruneQRScanner::PlayCamera() {
    if (camTexture && !camTexture->IsPlaying()) camTexture->Play();
}

void KelviruneQRScanner::StopCamera() {
    if (camTexture && camTexture->IsPlaying()) camTexture->Stop();
}

void KelviruneQRScanner::OnFrame() {
    // The scan screen leaves by itself when Bluetooth goes off, and then there is nothing to scan for.
    if (!scanKelviruneUI->Owner().IsActive()) return CloseScanner();
    if (camTexture && camTexture->IsPlaying()) UpdatePreview();
}

// Forgetting the frame goes with clearing the sprite: if the same frame came first after
// reopening, UpdatePreview would otherwise take it for shown and leave the preview blank.
void KelviruneQRScanner::OnDisable() {
    StopCamera();
    qrScanTask.Stop();
    previewedFrame = nullptr;
    if (camPreview) camPreview->sprite = nullptr;
}

void KelviruneQRScanner::UpdatePreview() {
    const auto frame = camTexture->Frame();
    if (!frame || frame->width <= PLACEHOLDER_SIDE || frame->height <= PLACEHOLDER_SIDE) return;
    // A sprite is made only for a new frame. Holding the old frame in previewedFrame also keeps
    // its address from being reused, so comparing the pointers is reliable.
    if (frame != previewedFrame) camPreview->sprite = Device().pictures.FromPixels(frame);
    previewedFrame = frame;

    // A flip from side to side and half a turn make a flip from top to bottom.
    const bool isMirrored = camTexture->IsVerticallyMirrored();
    camPreview->Transform().SetScale({isMirrored ? -1 : 1, 1});
    // For an angle of 90 this gives -90 for an upright picture and 180 - 90 = 90 for a mirrored
    // one.
    camPreview->Transform().SetRotation((isMirrored ? 180 : 0) - camTexture->RotationAngle());
    camPreviewARF->CoverParent(static_cast<float>(frame->width) / frame->height);
}

Task KelviruneQRScanner::ScanEverySecond() {
    while (true) {
        ScanCapture();
        co_await Seconds(SCAN_INTERVAL_SECONDS);
    }
}

void KelviruneQRScanner::ScanCapture() {
    // An exception that left this method would end the loop in ScanEverySecond; caught here, it
    // costs one scan.
    try {
        const auto frame = camTexture ? camTexture->Frame() : nullptr;
        const auto decoded = frame ? formats::ReadQrCode(*frame) : std::nullopt;
        noQRDetected->SetActive(!decoded);
        qrDetected->SetActive(decoded.has_value());
        if (decoded) return ActOnCode(*decoded);
        LogDebug("NO QR DETECTED!");
        EnableQRDetectedFeedback("");
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
    }
}

void KelviruneQRScanner::ActOnCode(const std::string& decoded) {
    // A slash between marker and address would count towards the length: "kv02/AA:BB:CC:DD:EE:FF"
    // leaves 18 characters with it and the required 17 without.
    const std::string text = formats::ReplaceAll(decoded, "/", "");
    LogDebug("QR Trimmed Result: {}", text);
    const auto code = HeadsetCode::Parse(text);
    if (!code) return EnableQRDetectedFeedback("IncorrectQR");

    LogDebug("QR KELVIRUNE RESULT: {}", code->tail);
    LogDebug("QR Try Connect to {}", code->address);
    if (!KelviruneConnectionManager::instance->IsAddressDetected(code->address))
        return EnableQRDetectedFeedback("Unavailable");
    Connect(code->address, decoded);
}

void KelviruneQRScanner::Connect(const std::string& address, const std::string& decoded) {
    const std::string_view status = KelviruneConnectionManager::instance->TryConnectKelvirune(address);
    if (status == ConnectStatus::INACTIVE) return EnableQRDetectedFeedback("Unavailable");
    // Any other status leaves the scanner open and the feedback as it was.
    if (status != ConnectStatus::SUCCESS) return;

    auto& scanScreen = scanKelviruneUI->Owner().Get<ScanKelviruneUI>();
    scanScreen.kv2Image->SetActive(true);
    scanScreen.connectedDeviceUI->SetText(address);
    EnableQRDetectedFeedback("Connecting");
    LogDebug("QR KELVIRUNE CONNECT: Connecting to {}", decoded);
    CloseScanner();
}

void KelviruneQRScanner::EnableQRDetectedFeedback(const std::string& name) {
    for (const Ref<Object>& feedback : qrDetectedFeedbacks) feedback->SetActive(feedback->Name() == name);
}

}  // namespace headset
