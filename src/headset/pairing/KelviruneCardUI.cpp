/*
 * Fills and animates a pooled card that shows one headset. `Spawn` takes a card from the pool,
 * `UpdateInformation` gives it an address and texts, and `SetConnectionStatus` sets its look,
 * which in turn expands or compresses it. `uiExpanded` holds the size last asked for and lets a
 * card that was hidden in mid-change catch up when it is shown again. Methods that touch the
 * detailed parts return early on a card without details.
 */
#include "headset/pairing/KelviruneCardUI.h"

#include <array>

#include "engine/ui/layout/LayoutElement.h"
#include "foundation/localisation/TextHandler.h"
#include "foundation/palettes/ColorManager.h"
#include "foundation/popups/PopUpPanel.h"
#include "headset/link/Generation.h"
#include "headset/pairing/KelviruneConnectionManager.h"

namespace headset {
namespace {

using ColorEnum = ColorManager::ColorEnum;

// In seconds, between the swap of the details and the change of height.
constexpr float RESIZE_DELAY = 0.2f;

struct StatusLook {
    const char* text;
    ColorEnum color;
};

/// By `ConnectionStatus`. The texts are also their keys, so that a language which has no words of its own for
/// them shows them in English.
constexpr std::array<StatusLook, 4> STATUS_LOOKS = {{{"Unavailable", ColorEnum::Inactive},
                                                     {"Not Connected", ColorEnum::NotConnected},
                                                     {"Connecting...", ColorEnum::Connecting},
                                                     {"Connected", ColorEnum::Connected}}};

KelviruneCardUI* FirstCardIn(const Object& parent) {
    for (const Object* child : parent.Children()) {
        if (auto* card = child->Find<KelviruneCardUI>()) return card;
    }
    return nullptr;
}

}  // namespace

// A reused card may still carry the tap listeners of its last use, so they are cleared before the
// caller adds its own.
KelviruneCardUI* KelviruneCardUI::Spawn(ObjectPoolHandler::PoolType type, Object& parent) {
    const Object* object = ObjectPoolHandler::instance->Spawn(type, parent);
    if (!object) return nullptr;
    auto& card = object->Get<KelviruneCardUI>();
    card.button->onClick.Clear();
    return &card;
}

Task KelviruneCardUI::StoreAll(Ref<Object> parent) {
    // Searches again from the start each time instead of keeping an iterator, because storing a
    // card changes the children. The loop relies on `Store` taking the card out of this parent.
    while (KelviruneCardUI* card = FirstCardIn(*parent)) {
        card->Store();
        // No wait after the last, so that a list which is filled again never shows empty.
        if (FirstCardIn(*parent)) co_await NextFrame();
    }
}

// Adds the listeners that `OnDisable` clears. The pair keeps a card that is shown several times
// from asking several times for one tap.
void KelviruneCardUI::OnEnable() {
    if (!withDetails) return;
    forgetButton->onClick.Add(*this, &KelviruneCardUI::AskToForget);
    expandedForgetButton->onClick.Add(*this, &KelviruneCardUI::AskToForget);
    // Hiding may have cut its last change of size short.
    ShowDetails(uiExpanded);
    // Sets the size at once, without the delay of `AnimateExpand`.
    Resize(uiExpanded);
}

void KelviruneCardUI::OnDisable() {
    if (forgetButton) forgetButton->onClick.Clear();
    if (expandedForgetButton) expandedForgetButton->onClick.Clear();
}

// Also sets the address that `GetAddress` returns and that a later forget request uses. Without a
// shortened id the labels get a general name.
void KelviruneCardUI::UpdateInformation(const std::string& newAddress, const std::string& shortenedId) {
    address = newAddress;
    for (const Ref<Label>& label : deviceNameUI) {
        UseLocalizedFont(*label);
        label->SetText(shortenedId.empty() ? "Brelin Kelvirune" : Localized("KV") + " " + shortenedId);
    }
}

void KelviruneCardUI::UpdateInformation(const std::string& newAddress, const std::string& shortenedId,
                                        const std::string& date, const std::string& time,
                                        bool recentlyConnected) {
    UpdateInformation(newAddress, shortenedId);
    dateSavedUI->SetText(date);
    timeSavedUI->SetText(time);
    dateSavedUI->color = timeSavedUI->color =
        ColorManager::instance->GetColor(recentlyConnected ? ColorEnum::Overlay1 : ColorEnum::Overlay2);
}

void KelviruneCardUI::SetConnectionStatus(ConnectionStatus status) {
    if (!withDetails) return;
    UseLocalizedFont(*connectionStatusText);
    const auto row = static_cast<std::size_t>(status);
    // The cast turns a negative status into a huge number, so this one test covers both ends. Only
    // the dots change then; text, buttons and size stay as they were.
    if (row >= STATUS_LOOKS.size()) {
        for (const Ref<Image>& dot : connectionStatusUI) dot->color = Color::Hex(0x000000);
        return;
    }

    const bool connecting = status == ConnectionStatus::CONNECTING;
    const bool connected = status == ConnectionStatus::CONNECTED;
    connectionStatusText->SetText(Localized(STATUS_LOOKS[row].text));
    for (const Ref<Image>& dot : connectionStatusUI) {
        dot->sprite = connecting ? multipleDotSprite : oneDotSprite;
        dot->color = ColorManager::instance->GetColor(STATUS_LOOKS[row].color);
    }
    if (!connectionStatusUI.empty()) {
        // The compressed card offers no forgetting while its headset is connecting.
        forgetButton->Owner().SetActive(!connecting);
        expandedForgetButton->Owner().SetActive(true);
    }
    // Only a connected card is expanded, and its main button is turned off, so a tap cannot ask
    // for a connection that already stands.
    ExpandKelviruneCard(connected);
    button->interactable = !connected;
}

void KelviruneCardUI::ExpandKelviruneCard(bool expand) {
    if (!withDetails) return;
    // The signal displays follow the version on every call, even when the size stays the same,
    // since another generation may have connected since.
    const std::string version = BKV_Manager::instance->GetConnectedKVVersion();
    kv1Signals->SetActive(IsFirstGeneration(version));
    kv2Signals->SetActive(IsSecondGeneration(version));
    if (expand != uiExpanded) Restart(animateExpandKelviruneCard, AnimateExpand(expand));
}

Task KelviruneCardUI::AnimateExpand(bool expand) {
    ShowDetails(expand);
    // Set before the wait, so that a repeated status within the delay does not start the change
    // again, and `OnEnable` knows the target if the card is hidden meanwhile.
    uiExpanded = expand;
    co_await Seconds(RESIZE_DELAY);
    Resize(expand);
}

void KelviruneCardUI::ShowDetails(bool expanded) {
    kelviruneExpandedDetailsUI->SetActive(expanded);
    kelviruneUnexpandedDetailsUI->SetActive(!expanded);
}

void KelviruneCardUI::Resize(bool expanded) {
    Owner().GetOrAdd<LayoutElement>().SetWish(
        {.height = expanded ? Y_SIZEDELTA_EXPANDED : Y_SIZEDELTA_COMPRESSED});
    dateTimeSavedRT->SetY(expanded ? Y_DATETIMESAVED_EXPANDED : Y_DATETIMESAVED_COMPRESSED);
}

void KelviruneCardUI::AskToForget() {
    // The address is copied into the action: by the time the user answers, this card may be back
    // in the pool or show another headset.
    const Action forget = [saved = address] { KelviruneConnectionManager::instance->ForgetKelvirune(saved); };
    PopUpPanel::instance->ShowPopUp(
        PopUpPanel::YesNo{.message = "Popup_ConfirmForgetKelvirune", .okCallback = forget});
}

}  // namespace headset
