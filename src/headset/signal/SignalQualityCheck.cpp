/*
 * Leads the user through two stages: sensor contact in DC lead-off mode, then impedance in AC
 * mode. Opening a stage stops the earlier watchers, brings the headset into the right mode through
 * the command exchange, and passes Watch a Stage record that holds the stage's panel, button,
 * waits and methods. Two tasks then work from that record, one painting readings every frame and
 * one sampling about once a second to control the onward button and the advice popups. A lost or
 * failed connection ends it all through Abort.
 */
#include "headset/signal/SignalQualityCheck.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Object.h"
#include "engine/tasks/Waits.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/popups/PopUpPanel.h"
#include "headset/link/BKV_Manager.h"

namespace headset {
namespace {

constexpr float RESTART_PAUSE_SECONDS = 1;
/// What the headset is given after a change of mode.
constexpr float SETTLE_SECONDS = 0.5f;
constexpr int LATER_QUALITY_WAIT = 30;

BKV_Manager& Headset() {
    return *BKV_Manager::instance;
}

}  // namespace

void SignalQualityCheck::ToggleSensorContactCheckPanel(bool status) {
    if (!enableSignalQualityCheck) return;
    // Stopped when closing too, or a stage that is still opening would go on to start its
    // watchers. Watchers that already run may stay, since they idle while their panel is hidden.
    contactStageTask.Stop();
    ShowPanel(status ? sensorContactCheckPanel.Get() : nullptr);
    if (status) contactStageTask = Start(OpenContactStage());
}

void SignalQualityCheck::ToggleSignalQualityCheckPanel(bool status) {
    if (enableSignalQualityCheck) Restart(qualityStageTask, SwitchQualityStage(status));
}

void SignalQualityCheck::ClickDoneButton() {
    // Shares its slot with the panel toggle, so a press replaces a switch that is still waiting
    // for the headset, and a replaced Finish raises no event.
    if (enableSignalQualityCheck) Restart(qualityStageTask, Finish(&onDoneButtonClicked));
}

void SignalQualityCheck::ClickProceedButton() {
    if (enableSignalQualityCheck) Restart(qualityStageTask, Finish(&onProceedButtonClicked));
}

void SignalQualityCheck::CloseAllPopups() {
    for (const auto& popup : {contactCheckPopup, contactUsPopup, signalQualityCheckPopup, pleaseWaitPopup}) {
        popup->SetActive(false);
    }
}

void SignalQualityCheck::Leave() {
    Headset().DisconnectKV();
    // Called directly, so that the cleanup does not depend on a callback from the disconnection.
    Abort();
}

void SignalQualityCheck::OnCreate() {
    instance = this;
    exchange = Owner().GetOrAdd<CommandExchange>();
}

void SignalQualityCheck::OnStart() {
    // With the check disabled, no button is bound and connection losses do not reach Abort.
    if (!enableSignalQualityCheck) return;
    BindButtons();
    Headset().connectionBrokenCallback.Add(*this, &SignalQualityCheck::Abort);
    Headset().connectionFailedCallback.Add(*this, &SignalQualityCheck::Abort);
    Headset().bluetoothTurnedOffCallback.Add(*this, &SignalQualityCheck::Abort);
    for (const auto& label : ohmsValues) label->Owner().SetActive(showOhmsValue);
    goodQualityRef->color = greenColor;
    badQualityRef->color = redColor;
}

void SignalQualityCheck::BindButtons() {
    nextButton->onClick.Add(*this, [this] {
        ToggleSignalQualityCheckPanel(true);
        onNextButtonClicked.Raise();
    });
    doneButton->onClick.Add(*this, &SignalQualityCheck::ClickDoneButton);
    proceedButton->onClick.Add(*this, &SignalQualityCheck::ClickProceedButton);
    BindBack(*backButton_main, onBackButton_MainClicked);
    BindBack(*backButton_graph, onBackButton_GraphClicked);
}

void SignalQualityCheck::BindBack(Button& back, const Event<>& clicked) {
    // Captures the caller's event itself, not a copy, so that event must live as long as the
    // button's binding.
    back.onClick.Add(*this, [this, &clicked] {
        Leave();
        clicked.Raise();
    });
}

void SignalQualityCheck::Abort() {
    StopAllTasks();
    // The exchange is a component with its own task, which StopAllTasks on this one does not
    // cover. Left alone, it would keep sending commands.
    exchange->Cancel();
    ShowPanel(nullptr);
    CloseAllPopups();
}

void SignalQualityCheck::ShowPanel(const Object* panel) {
    // Null stands for no panel: both are hidden and isActive becomes false.
    isActive = panel != nullptr;
    sensorContactCheckPanel->SetActive(panel == sensorContactCheckPanel.Get());
    signalQualityCheckPanel->SetActive(panel == signalQualityCheckPanel.Get());
}

Task SignalQualityCheck::OpenContactStage() {
    // Readings taken during the change of mode belong to neither stage, so nothing may sample
    // them.
    StopWatching();
    pleaseWaitPopup->SetActive(true);
    Headset().sendCommand(STOP_COMMAND);
    co_await Seconds(RESTART_PAUSE_SECONDS);
    Headset().sendCommand(START_COMMAND);
    // An acknowledgement that is held from earlier ends this wait too, and then decides about the mode.
    co_await Until([this] { return !exchange->AcknowledgedCommand().empty(); });
    // An acknowledged start is held as "COMMANDSTART", which contains "start" once in lower case,
    // so DC mode is then requested. If the held one is "COMMANDDCLEADOFF", the request is skipped.
    if (formats::Contains(formats::ToLower(exchange->AcknowledgedCommand()), "start")) {
        co_await exchange->Confirm(DC_COMMAND, AC_COMMAND);
    }
    co_await Seconds(SETTLE_SECONDS);
    Headset().sendCommand(START_COMMAND);
    pleaseWaitPopup->SetActive(false);
    Watch({.panel = sensorContactCheckPanel,
           .onward = nextButton,
           .firstWait = contactCheckPopupThreshold,
           .laterWait = contactCheckPopupThreshold,
           .isGood = &SignalQualityCheck::HasFullContact,
           .showReadings = &SignalQualityCheck::ShowContact,
           .advise = &SignalQualityCheck::AdviseOnContact});
    sensorContactCheckLayout->Owner().InvalidateLayout();
}

bool SignalQualityCheck::HasFullContact() const {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (!Headset().GetChannelStatus(channel)) return false;
    }
    return Headset().IsLinkReady();
}

void SignalQualityCheck::ShowContact() {
    const bool ready = Headset().IsLinkReady();
    for (int channel = 0; channel < std::ssize(signals); ++channel) {
        // Grey takes precedence: without a ready link, the channel statuses are not consulted.
        signals[channel]->color = !ready                                ? greyColor
                                  : Headset().GetChannelStatus(channel) ? greenColor
                                                                        : redColor;
    }
}

void SignalQualityCheck::AdviseOnContact(bool isFinal) {
    (isFinal ? contactUsPopup : contactCheckPopup)->SetActive(true);
}

Task SignalQualityCheck::SwitchQualityStage(bool status) {
    StopWatching();
    pleaseWaitPopup->SetActive(true);
    Headset().SetReceiveEEG(status);
    // Leaving the quality stage returns the headset to DC mode. Each mode serves as the other's
    // opposite, which the exchange sends between tries.
    const char* command = status ? AC_COMMAND : DC_COMMAND;
    const char* opposite = status ? DC_COMMAND : AC_COMMAND;
    co_await exchange->Confirm(command, opposite);
    co_await Seconds(SETTLE_SECONDS);
    pleaseWaitPopup->SetActive(false);

    // Checked again because another acknowledgement may have arrived during the pause.
    if (exchange->VerifyReceivedCommand()) {
        ShowPanel(status ? signalQualityCheckPanel.Get() : nullptr);
    } else {
        PopUpPanel::instance->ShowPopUp("Popup_RequestTimeout");
    }
    // When the stage is being left, the watchers stopped above stay stopped.
    if (status) {
        Watch({.panel = signalQualityCheckPanel,
               .onward = doneButton,
               .firstWait = stableCheckFailThreshold,
               .laterWait = LATER_QUALITY_WAIT,
               .isGood = &SignalQualityCheck::HasGoodImpedance,
               .showReadings = &SignalQualityCheck::ShowImpedance,
               .advise = &SignalQualityCheck::AdviseOnQuality});
    }
    (status ? signalQualityCheckLayout : sensorContactCheckLayout)->Owner().InvalidateLayout();
}

Task SignalQualityCheck::Finish(const Event<>* finished) {
    // Listeners hear of the button only after the headset has changed back to DC mode and the
    // panels are hidden.
    co_await SwitchQualityStage(false);
    if (exchange->VerifyReceivedCommand()) finished->Raise();
}

bool SignalQualityCheck::HasGoodImpedance() const {
    // Uses what ShowImpedance last stored, so the answer is as old as the last frame in which the
    // panel was painted.
    return std::ranges::all_of(indicatorStatus, std::identity());
}

void SignalQualityCheck::ShowImpedance() {
    const auto impedance = Headset().GetEEGImpedance();
    for (int channel = 0; channel < CHANNELS; ++channel) {
        // The limits are compared in thousands, both ends included: a reading of 25000 is tested
        // as 25. Only the label is rounded, so 24.6 is shown as "25" but judged as 24.6.
        const float kiloOhms = impedance[channel] / 1000;
        const bool good = kiloOhms >= impedanceLowerLimit && kiloOhms <= impedanceUpperLimit;
        indicatorStatus[channel] = good;
        indicators[channel]->color = good ? greenGradientColor1 : redGradientColor1;
        indicators[channel]->fadeTo = good ? greenGradientColor2 : redGradientColor2;
        if (showOhmsValue) ohmsValues[channel]->SetText(fmt::format("{:.0f}", kiloOhms));
    }
}

void SignalQualityCheck::AdviseOnQuality(bool isFinal) {
    const char* key = isFinal ? "UI_SignalQualityCheckDesc2" : "UI_SignalQualityCheckDesc";
    signalQualityCheckDesc->SetText(TextHandler::instance->GetLocalizedText(key));
    // The first advice can only be confirmed. The final one offers a retry or lets the user
    // proceed despite the poor readings.
    okButton->Owner().SetActive(!isFinal);
    retryButton->Owner().SetActive(isFinal);
    proceedButton->Owner().SetActive(isFinal);
    signalQualityCheckPopup->SetActive(true);
}

void SignalQualityCheck::Watch(const Stage& stage) {
    // A popup left open would count as advice and hold up the sampling. The onward button stays
    // hidden until a sample finds the count stable.
    CloseAllPopups();
    stage.onward->Owner().SetActive(false);
    Restart(readingsTask, KeepShowingReadings(stage));
    Restart(stabilityTask, CountStability(stage));
}

void SignalQualityCheck::StopWatching() {
    readingsTask.Stop();
    stabilityTask.Stop();
}

// The stage is taken by value because the coroutine outlives the temporary record that was given
// to Watch.
Task SignalQualityCheck::KeepShowingReadings(Stage stage) {
    while (true) {
        // A hidden panel only skips the painting; the loop goes on and resumes once the panel is
        // shown.
        if (stage.panel->IsActive()) (this->*stage.showReadings)();
        co_await NextFrame();
    }
}

Task SignalQualityCheck::CountStability(Stage stage) {
    StabilityCount count({stableCheckThreshold, stage.firstWait, stage.laterWait, contactUsPopupThreshold});
    while (true) {
        co_await Seconds(1);
        co_await NextFrame();
        // No samples are taken while the panel is hidden or advice is open, so the time a user
        // spends reading a popup does not count towards the next one.
        co_await Until([&] { return stage.panel->IsActive() && !IsAdvising(); });
        const StabilityCount::Advice advice = count.Sample((this->*stage.isGood)());
        // Set before the check for advice, so that the button also follows the count on samples
        // that bring none.
        stage.onward->Owner().SetActive(count.IsStable());
        if (advice == StabilityCount::Advice::None) continue;
        // Clears the earlier advice, so that the final popup does not appear together with the
        // first one.
        CloseAllPopups();
        (this->*stage.advise)(advice == StabilityCount::Advice::Final);
    }
}

bool SignalQualityCheck::IsAdvising() const {
    // pleaseWaitPopup is left out because it marks a change of mode, not advice that the user has
    // to answer.
    return contactCheckPopup->IsActive() || contactUsPopup->IsActive() || signalQualityCheckPopup->IsActive();
}

}  // namespace headset
