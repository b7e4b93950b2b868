#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "headset/signal/CommandExchange.h"
#include "headset/signal/StabilityCount.h"

namespace headset {

/// Walks the wearer of a second-generation headset through two stages: do all sensors touch the skin, and is
/// the impedance of each in range. The saved-headset screen opens it; its object stays active throughout.
class SignalQualityCheck : public Component {
public:
    static constexpr int CHANNELS = 4;

    /// The newest one.
    static inline Ref<SignalQualityCheck> instance;

    bool enableSignalQualityCheck = true;
    /// Good seconds in a row before Next or Done appears.
    int stableCheckThreshold = 5;
    /// Seconds without Next before each advice, and without Done before the first.
    int contactCheckPopupThreshold = 30;
    int stableCheckFailThreshold = 60;
    /// How many advice pop-ups come before a final one.
    int contactUsPopupThreshold = 5;
    /// In kΩ, both inclusive.
    float impedanceLowerLimit = 100;
    float impedanceUpperLimit = 800;
    bool showOhmsValue = false;

    Color greenColor, redColor, greyColor;
    Color greenGradientColor1, greenGradientColor2;
    Color redGradientColor1, redGradientColor2;

    Ref<Object> sensorContactCheckPanel;
    Ref<LayoutGroup> sensorContactCheckLayout;
    std::vector<Ref<Graphic>> signals;
    Ref<Button> nextButton;
    Ref<Button> backButton_main;

    Ref<Object> signalQualityCheckPanel;
    Ref<LayoutGroup> signalQualityCheckLayout;
    std::array<Ref<Box>, CHANNELS> indicators;
    std::array<Ref<Label>, CHANNELS> ohmsValues;
    Ref<Graphic> goodQualityRef;
    Ref<Graphic> badQualityRef;
    Ref<Button> doneButton;
    Ref<Button> backButton_graph;

    Ref<Object> contactCheckPopup;
    Ref<Object> contactUsPopup;
    Ref<Object> signalQualityCheckPopup;
    Ref<Label> signalQualityCheckDesc;
    Ref<Button> okButton;
    Ref<Button> retryButton;
    Ref<Button> proceedButton;
    Ref<Object> pleaseWaitPopup;

    Event<> onNextButtonClicked;
    Event<> onDoneButtonClicked;
    Event<> onProceedButtonClicked;
    Event<> onBackButton_MainClicked;
    Event<> onBackButton_GraphClicked;

    /// Opens the first stage, or hides both panels.
    void ToggleSensorContactCheckPanel(bool status);
    /// Opens or closes the second stage, once the headset has confirmed its change of mode.
    void ToggleSignalQualityCheckPanel(bool status);
    void ClickDoneButton();
    void ClickProceedButton();
    void CloseAllPopups();
    /// Disconnects the headset and ends the check, wherever it stands.
    void Leave();

    bool IsSignalQualityCheckActive() const { return isActive; }

private:
    /// What sets the two stages' stability counts apart.
    struct Stage {
        Ref<Object> panel;
        Ref<Button> onward;
        int firstWait;
        int laterWait;
        bool (SignalQualityCheck::*isGood)() const;
        void (SignalQualityCheck::*showReadings)();
        void (SignalQualityCheck::*advise)(bool isFinal);
    };

    void OnCreate() override;
    void OnStart() override;
    void BindButtons();
    void BindBack(Button& back, const Event<>& clicked);
    void Abort();
    void ShowPanel(const Object* panel);

    Task OpenContactStage();
    bool HasFullContact() const;
    void ShowContact();
    void AdviseOnContact(bool isFinal);

    Task SwitchQualityStage(bool status);
    Task Finish(const Event<>* finished);
    bool HasGoodImpedance() const;
    void ShowImpedance();
    void AdviseOnQuality(bool isFinal);

    void Watch(const Stage& stage);
    void StopWatching();
    Task KeepShowingReadings(Stage stage);
    Task CountStability(Stage stage);
    bool IsAdvising() const;

    Ref<CommandExchange> exchange;
    TaskSlot contactStageTask;
    TaskSlot qualityStageTask;
    TaskSlot readingsTask;
    TaskSlot stabilityTask;
    std::array<bool, CHANNELS> indicatorStatus{};
    bool isActive = false;
};

}  // namespace headset
