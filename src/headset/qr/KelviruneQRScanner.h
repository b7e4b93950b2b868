#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "headset/Prelude.h"
#include "platform/Cameras.h"

namespace headset {

/// Shows the back camera in place of the scan screen, reads a frame every second, and connects the headset
/// whose code it sees. Its object is hidden until the scan screen's QR button calls `TryOpenScanner`.
class KelviruneQRScanner : public Component {
public:
    /// The preference that counts how often the camera permission was asked for.
    static constexpr const char* REQUEST_COUNT_KEY = "requestCount";
    static constexpr int MAX_REQUEST_COUNT = 1;

    /// On the object of the `ScanKelviruneUI`.
    Ref<AlphaGroup> scanKelviruneUI;
    /// Lies outside the scanner's object, which stays hidden while this shows.
    Ref<Object> noCameraPermissionPopup_Android;
    /// Shown over the scanner on a phone without a camera.
    Ref<Object> noCameraNotice;
    Ref<Object> noQRDetected;
    Ref<Object> qrDetected;
    Ref<Image> camPreview;
    Ref<AspectRatioFitter> camPreviewARF;
    /// Named "IncorrectQR", "Unavailable" and "Connecting".
    std::vector<Ref<Object>> qrDetectedFeedbacks;

    /// Without the camera permission it only asks for it, and after that shows the pop-up.
    void TryOpenScanner();
    void OpenScanner();
    void CloseScanner();

    void SetCamera();
    void ActivateCamera();
    void PlayCamera();
    void StopCamera();

    void ScanCapture();
    void EnableQRDetectedFeedback(const std::string& name);

private:
    void OnFrame() override;
    void OnDisable() override;

    void UpdatePreview();
    Task ScanEverySecond();
    void ActOnCode(const std::string& decoded);
    void Connect(const std::string& address, const std::string& decoded);

    std::unique_ptr<platform::CameraCapture> camTexture;
    std::shared_ptr<const platform::Pixels> previewedFrame;
    TaskSlot qrScanTask;
};

}  // namespace headset
