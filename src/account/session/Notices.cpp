/*
 * Shows pop-ups on the panel that is open at the time of the call and drops them when there is
 * none. A `BusyNotice` remembers its panel and that panel's show count, and acts only while both
 * still match.
 */
#include "account/session/Notices.h"

namespace account {
namespace {

/// Null also while the panel's scene is closing.
PopUpPanel* OpenPanel() {
    PopUpPanel* panel = PopUpPanel::instance.Get();
    return panel && panel->Owner().IsActive() ? panel : nullptr;
}

// If a notice holds count 5 and another pop-up makes it 6, the notice is no longer the latest.
bool IsLatestOn(const PopUpPanel* panel, int showCount) {
    return panel && panel == OpenPanel() && panel->ShowCount() == showCount;
}

}  // namespace

void ShowNotice(const std::string& message) {
    if (PopUpPanel* panel = OpenPanel()) panel->ShowPopUp(message);
}

void ShowNoticeFor(const std::string& message, float seconds) {
    if (PopUpPanel* panel = OpenPanel())
        panel->ShowPopUp(PopUpPanel::Timed{.message = message, .delayTime = seconds});
}

bool IsNoticeShowing() {
    return OpenPanel() && OpenPanel()->GetPopupStatus();
}

void BusyNotice::Show(const std::string& message) {
    if (PopUpPanel* open = OpenPanel()) open->ShowPopUp(message, false);
    // Only after showing, so that the count includes this pop-up.
    TakeOver();
}

void BusyNotice::TakeOver() {
    panel = OpenPanel();
    if (panel) showCount = panel->ShowCount();
}

void BusyNotice::Hide() {
    // Emptied first, so a second call, such as the destructor's, does nothing.
    const PopUpPanel* shownOn = std::exchange(panel, nullptr).Get();
    if (IsLatestOn(shownOn, showCount)) OpenPanel()->HidePopUp();
}

bool BusyNotice::IsShowing() const {
    return IsLatestOn(panel.Get(), showCount) && IsNoticeShowing();
}

}  // namespace account
