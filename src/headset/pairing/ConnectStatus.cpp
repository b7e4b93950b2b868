/*
 * Turns a refusal word into a message and shows it in a pop-up with one button.
 */
#include "headset/pairing/ConnectStatus.h"

#include "foundation/popups/PopUpPanel.h"

namespace headset {
namespace {

const char* MessageOf(std::string_view status) {
    if (status == ConnectStatus::ALREADYCONNECTED) return "Popup_KelviruneAlreadyConnected";
    if (status == ConnectStatus::DISCONNECTFIRST) return "Popup_ConnectToNewKelvirune";
    if (status == ConnectStatus::INACTIVE) return "Popup_KelviruneInactive";
    if (status == ConnectStatus::CURRENTLYCONNECTING) return "Popup_KelviruneCurrentlyConnecting";
    // Reached by SUCCESS and by unknown words; null is what makes `ShowStatusPopUp` show nothing.
    // In that case `onOk` is dropped without being run.
    return nullptr;
}

}  // namespace

void ShowStatusPopUp(std::string_view status, Action onOk) {
    if (const char* message = MessageOf(status)) {
        PopUpPanel::instance->ShowPopUp(
            PopUpPanel::OneButton{.message = message, .okCallback = std::move(onOk)});
    }
}

}  // namespace headset
