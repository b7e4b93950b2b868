#include "exercises/session/SessionFrame.h"

#include <utility>

#include "engine/scene/SceneDirector.h"
#include "exercises/session/ExerciseMenu.h"
#include "exercises/session/ExerciseTracker.h"
#include "exercises/summary/SummaryPanel.h"
#include "formats/TimeText.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/panels/UIObject.h"
#include "foundation/popups/PopUpPanel.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace exercises {
namespace {

constexpr int LOSS_EXTRA_HEIGHT = 70;

}  // namespace

void BrainValues::Sample(ExerciseMenu& overlay, bool isBaseline) {
    attentionValues.push_back(BKV_Manager::instance->GetAttention());
    overlay.SetAttentionToDisplay(attentionValues.back());
    relaxationValues.push_back(BKV_Manager::instance->GetRelaxation());
    overlay.SetRelaxationToDisplay(relaxationValues.back(), isBaseline);
}

bool IsBaselineTime(float elapsedSeconds) {
    return elapsedSeconds > 0 && elapsedSeconds <= SummaryPanel::PRESESSION_VALUES_TO_AVERAGE;
}

void HandOver(const FinishedSession& session, SummaryPanel& summary) {
    const SessionName& name = session.name;
    const platform::DateTime today = Device().clock.ToLocal(Device().clock.UtcNow());
    summary.SetHeaderTexts(formats::FormatDateTime(today, SummaryPanel::DATE_FORMAT),
                           Localized("UI_" + name.method), Localized(name.titleKey));
    summary.SetExerciseImageAndIcon(name.method, name.exerciseNumber);
    summary.SetRelaxationAndMindfulnessResults(
        session.image, session.readings.attentionValues, session.readings.relaxationValues, session.seconds,
        session.postSessionSeconds, ExerciseTracker::instance->HadHeadset(), true);
    summary.SetMoodResults(session.preMood, session.postMood, true);
}

void ReportLostHeadset(bool isInSession, Action onOk) {
    LogDebug("Connection Broken");
    // The session's overlay raises its own banner.
    if (isInSession) return;
    // A finished session keeps its scene until its record is handed over, so the pop-up only tells.
    if (ExerciseTracker::instance->IsRecordDue()) onOk = {};
    PopUpPanel::instance->ShowPopUp(PopUpPanel::OneButton{
        .message = Localized("Popup_KelviruneDisconnected") + " " + Localized("PopUp_GoBackToKelvirunePanel"),
        .okCallback = std::move(onOk),
        .messageAdjustedHeight = LOSS_EXTRA_HEIGHT});
}

OwnLossReports::OwnLossReports()
    : wasSilenced(std::exchange(KelviruneConnectionManager::instance->DontShowDisconnectPopup, true)) {}

OwnLossReports::~OwnLossReports() {
    if (const auto connections = KelviruneConnectionManager::instance) {
        connections->DontShowDisconnectPopup = wasSilenced;
    }
}

void SetPageShown(Object& page, bool shown) {
    if (shown) page.SetActive(false);
    page.Get<UIObject>().SetActive(shown);
}

void ReturnToMainMenu() {
    Scenes().Load("MainMenuScene");
}

}  // namespace exercises
