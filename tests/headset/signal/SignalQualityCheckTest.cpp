#include <gtest/gtest.h>

#include "foundation/localisation/TextHandler.h"
#include "headset/link/BKV_Manager.h"
#include "headset/signal/SignalQualityCheck.h"
#include "support/Headset.h"
#include "support/PopUps.h"

namespace headset {
namespace {

using namespace std::chrono_literals;
using Commands = std::vector<std::string>;

constexpr Color GREEN = Color::Hex(0x00FF00);
constexpr Color RED = Color::Hex(0xFF0000);

TEST(StabilityCount, AdvisesAfterEachWaitAndFinallyOffersMore) {
    StabilityCount count({.goodRun = 5, .firstWait = 60, .laterWait = 30, .adviceLimit = 2});
    std::vector<int> regular, final;
    for (int second = 1; second <= 210; ++second) {
        const auto advice = count.Sample(second % 5 != 0);
        if (advice == StabilityCount::Advice::Regular) regular.push_back(second);
        if (advice == StabilityCount::Advice::Final) final.push_back(second);
    }
    EXPECT_EQ(regular, (std::vector{60, 90, 150, 180}));
    EXPECT_EQ(final, (std::vector{120, 210}));
}

TEST(StabilityCount, OneBadSampleStartsTheRunOverAndStableTimeIsNoWaiting) {
    StabilityCount count({.goodRun = 3, .firstWait = 7});
    std::string stable;
    for (char sample : std::string("++++++++-++++")) {
        EXPECT_EQ(count.Sample(sample == '+'), StabilityCount::Advice::None);
        stable += count.IsStable() ? 'S' : '.';
    }
    EXPECT_EQ(stable, "..SSSSSS...SS");
}

class SignalCheck : public testing::Test {
protected:
    SignalCheck() {
        support::ConnectHeadset(stage);
        stage.Run(6s);
        check.onDoneButtonClicked.Add(check, [this] { ending += "done"; });
        check.onProceedButtonClicked.Add(check, [this] { ending += "proceed"; });
    }

    static void Build(SignalQualityCheck& made) {
        const auto part = [&]() -> Object& { return made.Owner().AddChild("Part"); };
        made.greenColor = made.greenGradientColor1 = GREEN;
        made.redColor = made.redGradientColor1 = RED;
        made.showOhmsValue = true;
        made.contactCheckPopupThreshold = made.stableCheckFailThreshold = 10;
        made.contactUsPopupThreshold = 1;
        for (Ref<Object>* view :
             {&made.sensorContactCheckPanel, &made.signalQualityCheckPanel, &made.contactCheckPopup,
              &made.contactUsPopup, &made.signalQualityCheckPopup, &made.pleaseWaitPopup}) {
            *view = part();
            (*view)->SetActive(false);
        }
        for (Ref<Button>* button : {&made.nextButton, &made.doneButton, &made.backButton_main, &made.okButton,
                                    &made.backButton_graph, &made.retryButton, &made.proceedButton}) {
            *button = part().Add<Button>();
        }
        for (int channel = 0; channel < SignalQualityCheck::CHANNELS; ++channel) {
            made.signals.emplace_back(part().Add<Box>());
            made.indicators[channel] = part().Add<Box>();
            made.ohmsValues[channel] = part().Add<Label>();
        }
        made.sensorContactCheckLayout = made.signalQualityCheckLayout =
            part().Add<LayoutGroup>(Axis::Vertical);
        made.goodQualityRef = made.badQualityRef = part().Add<Box>();
        made.signalQualityCheckDesc = part().Add<Label>();
    }

    void Steer(const std::function<void(standins::HeadbandOptions&)>& change) {
        stage.device.headband.Steer(change);
    }

    Commands Sent() const { return stage.device.headband.Status().commands; }
    static bool Shows(const Ref<Button>& button) { return button->Owner().IsActive(); }

    void FinishWaiting() {
        for (int frame = 0; frame < 900 && check.pleaseWaitPopup->IsActive(); ++frame) stage.Step();
        ASSERT_FALSE(check.pleaseWaitPopup->IsActive());
    }

    void OpenContactStage() {
        check.ToggleSensorContactCheckPanel(true);
        FinishWaiting();
    }

    void OpenQualityStage() {
        check.ToggleSignalQualityCheckPanel(true);
        FinishWaiting();
    }

    void ExpectClosed() {
        EXPECT_FALSE(check.IsSignalQualityCheckActive());
        for (const auto& view : {check.sensorContactCheckPanel, check.signalQualityCheckPanel,
                                 check.signalQualityCheckPopup, check.pleaseWaitPopup}) {
            EXPECT_FALSE(view->IsActive());
        }
    }

    support::Stage stage;
    BKV_Manager& link = support::AddHeadsetLink(stage);
    TextHandler& texts = stage.Add<TextHandler>();
    PopUpPanel& popUp = support::AddPopUpPanel(stage);
    SignalQualityCheck& check = stage.Add<SignalQualityCheck>(Build);
    std::string ending;
};

TEST_F(SignalCheck, AGoodFitPassesBothStagesAndLeavesTheHeadsetAsItWas) {
    OpenContactStage();
    EXPECT_EQ(Sent(), (Commands{STOP_COMMAND, START_COMMAND, DC_COMMAND, START_COMMAND}));
    stage.Run(4.5s);
    EXPECT_FALSE(Shows(check.nextButton));
    stage.Run(1s);
    ASSERT_TRUE(Shows(check.nextButton));

    check.nextButton->onClick.Raise();
    FinishWaiting();
    EXPECT_EQ(Sent().back(), AC_COMMAND);
    EXPECT_TRUE(link.GetReceiveEEGState());
    EXPECT_FALSE(check.sensorContactCheckPanel->IsActive());
    EXPECT_TRUE(check.IsSignalQualityCheckActive());
    stage.Run(8s);
    ASSERT_TRUE(Shows(check.doneButton));

    check.doneButton->onClick.Raise();
    EXPECT_EQ(ending, "");
    FinishWaiting();
    EXPECT_EQ(ending, "done");
    EXPECT_EQ(Sent().back(), DC_COMMAND);
    EXPECT_FALSE(link.GetReceiveEEGState());
    ExpectClosed();
}

TEST_F(SignalCheck, PoorContactBringsAdviceWhichPausesTheCount) {
    Steer([](auto& options) { options.poorContact[2] = true; });
    OpenContactStage();
    stage.Run(9.5s);
    EXPECT_EQ(check.signals[1]->color, GREEN);
    EXPECT_EQ(check.signals[2]->color, RED);
    EXPECT_FALSE(check.contactCheckPopup->IsActive());
    stage.Run(30s);
    EXPECT_TRUE(check.contactCheckPopup->IsActive());
    EXPECT_FALSE(check.contactUsPopup->IsActive());
    check.CloseAllPopups();
    stage.Run(11s);
    EXPECT_TRUE(check.contactUsPopup->IsActive());
    EXPECT_FALSE(Shows(check.nextButton));
}

TEST_F(SignalCheck, ImpedanceOutsideTheLimitsEndsInAnOfferToProceed) {
    Steer([](auto& options) { options.impedance = {100, 800, 99.999f, 850.5f}; });
    OpenQualityStage();
    stage.Run(11s);
    const std::pair<Color, std::string> expected[] = {
        {GREEN, "100"}, {GREEN, "800"}, {RED, "100"}, {RED, "850"}};
    for (int channel = 0; channel < SignalQualityCheck::CHANNELS; ++channel) {
        EXPECT_EQ(std::pair(check.indicators[channel]->color, check.ohmsValues[channel]->Text()),
                  expected[channel]);
    }
    EXPECT_EQ(check.signalQualityCheckDesc->Text(), "UI_SignalQualityCheckDesc");
    EXPECT_TRUE(Shows(check.okButton) && !Shows(check.proceedButton));

    check.CloseAllPopups();
    stage.Run(29s);
    EXPECT_FALSE(check.signalQualityCheckPopup->IsActive());
    stage.Run(3s);
    EXPECT_EQ(check.signalQualityCheckDesc->Text(), "UI_SignalQualityCheckDesc2");
    EXPECT_TRUE(!Shows(check.okButton) && Shows(check.retryButton) && Shows(check.proceedButton));
    check.proceedButton->onClick.Raise();
    FinishWaiting();
    EXPECT_EQ(ending, "proceed");
}

TEST_F(SignalCheck, ACommandAlternatesWithItsOppositeUntilItIsAcknowledged) {
    Steer([](auto& options) { options.lostAcknowledgements = 3; });
    check.ToggleSignalQualityCheckPanel(true);
    stage.Run(7.5s);
    EXPECT_EQ(Sent(), (Commands{AC_COMMAND, DC_COMMAND, AC_COMMAND, DC_COMMAND}));
    EXPECT_TRUE(check.pleaseWaitPopup->IsActive());
    FinishWaiting();
    EXPECT_EQ(Sent().size(), 5u);
    EXPECT_TRUE(check.signalQualityCheckPanel->IsActive());
}

TEST_F(SignalCheck, AStrayAcknowledgementWhileSettlingIsATimeout) {
    check.ToggleSignalQualityCheckPanel(true);
    stage.Run(0.45s);
    link.onCommandAcknowledged.Raise("COMMAND_START_ACK");
    FinishWaiting();
    EXPECT_EQ(popUp.popUpText->Text(), "Popup_RequestTimeout");
    ExpectClosed();
}

TEST_F(SignalCheck, AHeldAcknowledgementOfAnotherCommandSkipsTheChangeOfMode) {
    link.onCommandAcknowledged.Raise("COMMAND_DC_LEADOFF_ACK");
    OpenContactStage();
    EXPECT_EQ(Sent(), (Commands{STOP_COMMAND, START_COMMAND, START_COMMAND}));
}

TEST_F(SignalCheck, NothingGoesOnAfterBackOrTheEndOfTheLink) {
    const Action endings[] = {[&] { check.backButton_graph->onClick.Raise(); },
                              [&] { stage.device.headband.DropLink(); }};
    for (const Action& end : endings) {
        OpenQualityStage();
        Steer([](auto& options) { options.lostAcknowledgements = 100; });
        check.ClickDoneButton();
        stage.Run(1s);
        const Commands before = Sent();
        end();
        stage.Run(1s);
        EXPECT_FALSE(link.IsLinkReady());
        ExpectClosed();

        Steer([](auto& options) { options.lostAcknowledgements = 0; });
        support::ConnectHeadset(stage);
        link.onCommandAcknowledged.Raise("COMMAND_DC_LEADOFF_ACK");
        stage.Run(10s);
        EXPECT_EQ(Sent(), before);
        EXPECT_EQ(ending, "");
        ExpectClosed();
    }
}

}  // namespace
}  // namespace headset
