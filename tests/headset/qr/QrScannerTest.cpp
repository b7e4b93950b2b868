#include <gmock/gmock.h>

#include "engine/ui/controls/ScrollView.h"
#include "foundation/android/AndroidUtils.h"
#include "foundation/saveddata/LocalDataSystem.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "headset/pairing/ScanKelviruneUI.h"
#include "headset/qr/HeadsetCode.h"
#include "headset/qr/KelviruneButton.h"
#include "headset/qr/KelviruneQRScanner.h"
#include "standins/phone/packages/RunProgram.h"
#include "support/Headset.h"

namespace headset {
namespace {

using namespace support;
using testing::ElementsAre;

TEST(HeadsetCode, IsSeventeenCharactersWithAColonAfterTheLastMarker) {
    const std::pair<std::string, std::string> cases[] = {
        {"kv02D4:36:39:6B:1A:27", "D4:36:39:6B:1A:27"},
        {"kv02.examplekv02 d4:36:39:6b:1a:27\n", "d4:36:39:6b:1a:27"},
        {"D4:36:39:6B:1A:27", ""},
        {"KV02D4:36:39:6B:1A:27", ""},
        {"kv02D4:36:39:6B:1A:2", ""},
        {"kv02D4:36:39:6B:1A:277", ""},
        {"kv02D4-36-39-6B-1A-27", ""},
        {"kv02D4:36:39:6B:1A:27kv02", ""},
    };
    for (const auto& [text, address] : cases) {
        EXPECT_EQ(HeadsetCode::Parse(text).value_or(HeadsetCode()).address, address) << text;
    }
}

struct QrScannerTest : testing::Test {
    Stage stage;
    standins::PhoneCameras& cameras = stage.device.phone.cameras;
    LocalDataSystem& savedData = stage.Add<LocalDataSystem>([](auto& data) { data.password = "secret"; });
    BKV_Manager& link = AddHeadsetLink(stage);
    KelviruneConnectionManager& manager = stage.Add<KelviruneConnectionManager>();
    // Disabled: only its parts are of use here.
    ScanKelviruneUI& scanScreen = stage.Add<ScanKelviruneUI>([this](ScanKelviruneUI& screen) {
        screen.SetEnabled(false);
        screen.kv2Image = Hidden("Kv2");
        screen.connectedDeviceUI = Hidden("Device").Add<Label>();
    });
    KelviruneQRScanner& scanner = stage.Add<KelviruneQRScanner>([this](KelviruneQRScanner& subject) {
        subject.Owner().SetActive(false);
        subject.Transform().Place(anchor::CENTER, {300, 200});
        subject.scanKelviruneUI = scanScreen.Owner().Add<AlphaGroup>();
        subject.noCameraPermissionPopup_Android = Hidden("NoPermission");
        subject.noCameraNotice = Hidden("NoCamera");
        subject.noQRDetected = Hidden("NoCode");
        subject.qrDetected = Hidden("Code");
        Object& preview = subject.Owner().AddChild("Preview");
        subject.camPreview = preview.Add<Image>(Sprite(), Image::Fit::Stretch);
        subject.camPreviewARF = preview.Add<AspectRatioFitter>();
        for (const char* name : {"IncorrectQR", "Unavailable", "Connecting"})
            subject.qrDetectedFeedbacks.emplace_back(Hidden(name));
    });

    QrScannerTest() { ShowBlank(40, 20); }

    Object& Hidden(const std::string& name) {
        return stage.Canvas().AddChild(name, [](Object& object) { object.SetActive(false); });
    }

    void ShowBlank(int width, int height) {
        cameras.picture = std::make_shared<platform::Pixels>(
            platform::Pixels{width, height, std::vector<std::uint32_t>(width * height, 0xFFFFFFFF)});
    }

    void ShowCode(const std::string& text) {
        const std::string file = stage.Folder() + "/code.png";
        ASSERT_TRUE(standins::RunProgram({"qrencode", "--output", file, text}));
        stage.device.ShowToCamera(file);
    }

    void FindHeadsets() {
        stage.Run(1s);
        manager.TryStartScanning();
        stage.Run(3s);
        ASSERT_TRUE(manager.IsAddressDetected(SECOND_GENERATION));
    }

    std::string Feedback() const {
        std::string shown;
        for (const Ref<Object>& feedback : scanner.qrDetectedFeedbacks) {
            if (feedback->IsActive()) shown += feedback->Name();
        }
        return shown;
    }
};

TEST_F(QrScannerTest, WrongCodesGiveFeedbackUntilTheRightOneConnects) {
    FindHeadsets();
    scanner.TryOpenScanner();
    EXPECT_EQ(scanner.scanKelviruneUI->Alpha(), 0);
    stage.Run(0.5s);

    const std::pair<std::string, std::string> cases[] = {
        {"https://example.org", "IncorrectQR"}, {"kv02d4:36:39:6b:1a:27", "Unavailable"}, {"", ""}};
    for (const auto& [text, feedback] : cases) {
        text.empty() ? ShowBlank(40, 20) : ShowCode(text);
        stage.Run(1s);
        EXPECT_EQ(Feedback(), feedback) << text;
        EXPECT_EQ(scanner.qrDetected->IsActive(), !text.empty());
        EXPECT_EQ(scanner.noQRDetected->IsActive(), text.empty());
    }

    ShowCode("k/v02/D4:36:39/:6B:1A:27/");
    stage.Run(1s);
    EXPECT_EQ(Feedback(), "Connecting");
    EXPECT_FALSE(scanner.Owner().IsActive());
    EXPECT_FALSE(cameras.IsPlaying());
    EXPECT_EQ(scanner.scanKelviruneUI->Alpha(), 1);
    EXPECT_TRUE(scanScreen.kv2Image->IsActive());
    EXPECT_EQ(scanScreen.connectedDeviceUI->Text(), SECOND_GENERATION);
    stage.Run(6s);
    EXPECT_TRUE(manager.IsAddressConnected(SECOND_GENERATION));
}

TEST_F(QrScannerTest, ARefusedConnectChangesNothing) {
    FindHeadsets();
    ASSERT_EQ(manager.TryConnectKelvirune(FIRST_GENERATION), ConnectStatus::SUCCESS);
    ShowCode("kv02D4:36:39:6B:1A:27");
    scanner.TryOpenScanner();
    stage.Run(0.3s);
    scanner.ScanCapture();
    EXPECT_EQ(stage.Logged("QR Try Connect to D4:36:39:6B:1A:27"), 1);
    EXPECT_EQ(Feedback(), "");
    EXPECT_TRUE(cameras.IsPlaying());
}

TEST_F(QrScannerTest, OneBackCameraIsReadOnceASecondWhileItIsOpen) {
    scanner.TryOpenScanner();
    stage.Run(2.5s);
    EXPECT_EQ(stage.Logged("NO QR DETECTED!"), 3);

    scanner.CloseScanner();
    stage.Run(2s);
    EXPECT_EQ(stage.Logged("NO QR DETECTED!"), 3);
    EXPECT_FALSE(scanner.camPreview->sprite);

    scanner.TryOpenScanner();
    EXPECT_TRUE(cameras.IsPlaying());
    EXPECT_THAT(cameras.opened, ElementsAre("back"));

    scanScreen.Owner().SetActive(false);
    stage.Step();
    EXPECT_FALSE(cameras.IsPlaying());
}

TEST_F(QrScannerTest, WhileThePhoneAsksForTheCameraATapWaitsForTheAnswerAndOneAfterItOpensTheScanner) {
    standins::PermissionService& permissions = stage.device.phone.permissions;
    permissions.Set(std::string(AndroidUtils::PERMISSION_CAMERA), standins::PermissionState::WillAccept);
    scanner.TryOpenScanner();
    ASSERT_TRUE(permissions.IsAsking());
    // As on a phone whose question is slow to cover the app.
    scanner.TryOpenScanner();
    EXPECT_FALSE(scanner.noCameraPermissionPopup_Android->IsActive());
    stage.Run(1s);
    ASSERT_FALSE(permissions.IsAsking());
    scanner.TryOpenScanner();
    EXPECT_TRUE(scanner.Owner().IsActive());
    EXPECT_FALSE(scanner.noCameraPermissionPopup_Android->IsActive());
}

TEST_F(QrScannerTest, WithoutABackCameraItTakesAnyOrSaysThatThereIsNone) {
    cameras.pretended.clear();
    scanner.TryOpenScanner();
    stage.Run(1s);
    EXPECT_TRUE(scanner.noCameraNotice->IsActive());
    scanner.CloseScanner();

    cameras.pretended = {{"front", true}, {"wide", true}};
    scanner.TryOpenScanner();
    EXPECT_FALSE(scanner.noCameraNotice->IsActive());
    EXPECT_THAT(cameras.opened, ElementsAre("front"));
}

TEST_F(QrScannerTest, ThePreviewStandsUprightAndCoversItsParent) {
    ShowBlank(16, 16);
    scanner.TryOpenScanner();
    stage.Run(0.5s);
    EXPECT_FALSE(scanner.camPreview->sprite);

    struct Case {
        bool isMirrored;
        int angle;
        /// Where the first pixel of the frame lands, from the middle of a parent of 300 by 200.
        Vec2 firstPixel;
    };
    const Case cases[] = {
        {false, 0, {-200, 100}}, {true, 0, {-200, -100}}, {false, 90, {150, 300}}, {true, 90, {-150, 300}}};
    ShowBlank(40, 20);
    for (const Case& each : cases) {
        cameras.isVerticallyMirrored = each.isMirrored;
        cameras.rotationAngle = each.angle;
        stage.Step();
        const RectTransform& preview = scanner.camPreview->Transform();
        const Vec2 corner = preview.ToParent().Map(preview.Size() * Vec2(-0.5f, 0.5f));
        EXPECT_NEAR(corner.x, each.firstPixel.x, 0.01) << each.isMirrored << each.angle;
        EXPECT_NEAR(corner.y, each.firstPixel.y, 0.01) << each.isMirrored << each.angle;
    }
}

TEST(KelviruneButton, PagesTheScrollViewToItsOwnEntry) {
    Stage stage;
    Ref<Object> content;
    auto& pager = stage.Add<VerticalScrollSnap>([&](VerticalScrollSnap& snap) {
        content = snap.Owner().AddChild("Content");
        snap.Owner().Add<ScrollView>().content = content->Transform();
        for (int i = 0; i < 3; ++i) {
            content->AddChild("Entry", [](Object& entry) {
                entry.Add<Image>();
                entry.Add<Button>();
                entry.Add<KelviruneButton>();
            });
        }
    });
    stage.Run(2s);

    Object& last = content->Child(2);
    last.Get<Button>().onClick.Raise();
    EXPECT_FALSE(last.Get<KelviruneButton>().isInteractable);
    stage.Run(2s);
    EXPECT_EQ(pager.CurrentScreen(), 0);
    last.Get<Button>().onClick.Raise();
    EXPECT_TRUE(last.Get<KelviruneButton>().isInteractable);
}

}  // namespace
}  // namespace headset
