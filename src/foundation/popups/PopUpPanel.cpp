#include "foundation/popups/PopUpPanel.h"

#include <utility>

#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/LayoutElement.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "platform/Browser.h"

namespace foundation {
namespace {

std::string TextOf(const std::string& key, bool allCaps) {
    const std::string text = Localized(key);
    return allCaps ? formats::ToUpper(text) : text;
}

void Write(Label& label, std::string text) {
    UseLocalizedFont(label);
    label.SetText(std::move(text));
}

void Caption(Button& button, std::string text) {
    const Ref<Label> label = button.Owner().FindBelow<Label>();
    Write(*label, std::move(text));
}

void SetMinHeight(LayoutElement& box, float height) {
    LayoutWish wish = box.Wish();
    wish.minHeight = height;
    box.SetWish(wish);
}

}  // namespace

void PopUpPanel::OnCreate() {
    instance = *this;
    panel->DisableObject();
}

void PopUpPanel::ShowPopUp(const std::string& message, bool showCloseButton) {
    ShowPopUp(Plain{.message = message, .showCloseButton = showCloseButton});
}

void PopUpPanel::ShowPopUp(const Plain& form) {
    Open(TextOf(form.message.empty() ? "Popup_PleaseWait" : form.message, form.allCaps));
    closeButton->Owner().SetActive(form.showCloseButton);
}

void PopUpPanel::ShowPopUp(const TwoKeys& form) {
    Open(TextOf(form.message1, form.allCaps1) + "\n" + TextOf(form.message2, form.allCaps2));
    closeButton->Owner().SetActive(form.showCloseButton);
}

void PopUpPanel::ShowPopUp(const Timed& form) {
    ShowPopUp(Plain{.message = form.message, .showCloseButton = false, .allCaps = form.allCaps});
    Start(HideAfter(form.delayTime));
}

void PopUpPanel::ShowPopUp(const Link& form) {
    Open(TextOf(form.message, form.allCaps));
    if (form.showCloseButton) closeButton->Owner().SetActive(true);
    urlButton->Owner().SetActive(true);
    urlText->SetText(form.urlPath);
    urlButton->onClick.Add(*this, [url = form.urlPath] { Device().browser.Open(url); });
}

void PopUpPanel::ShowPopUp(const OneButton& form) {
    ShowPopUp(Plain{.message = form.message, .showCloseButton = false, .allCaps = form.allCaps});
    GrowMessageBox(form.messageAdjustedHeight);
    ShowPicture(form.sprite);
    oneButtonOptions->SetActive(true);
    Caption(*okButton, formats::ToUpper(Localized(form.buttonText)));
    Bind(*okButton, form.hideAfter, form.okCallback);
}

void PopUpPanel::ShowPopUp(const YesNo& form) {
    ShowPopUp(Plain{.message = form.message, .showCloseButton = false, .allCaps = form.allCaps});
    GrowMessageBox(form.messageAdjustedHeight);
    ShowPicture(form.sprite);
    twoButtonOptions->SetActive(true);
    Caption(*yesButton, Localized(form.buttonOkText));
    Caption(*noButton, Localized(form.buttonCancelText));
    Bind(*yesButton, form.hideAfter, form.okCallback);
    Bind(*noButton, true, form.cancelCallback);
}

void PopUpPanel::HidePopUp() {
    panel->SetActive(false);
    for (const Ref<Button>& button : {yesButton, noButton, okButton, urlButton}) button->onClick.Clear();
    RestoreMessageBox();
}

void PopUpPanel::Open(std::string text) {
    ++showCount;
    popUpImage->Owner().SetActive(false);
    oneButtonOptions->SetActive(false);
    twoButtonOptions->SetActive(false);
    urlButton->Owner().SetActive(false);
    Write(*popUpText, std::move(text));
    // Its buttons now answer another question, which a quick second tap must not answer unseen.
    Ui().RenewReach(panel->Owner());
    panel->SetActive(true);
}

void PopUpPanel::ShowPicture(const Sprite& sprite) {
    popUpImage->sprite = sprite;
    popUpImage->Owner().SetActive(sprite != nullptr);
}

void PopUpPanel::Bind(Button& button, bool hides, Action callback) {
    button.onClick.Add(*this, [this, hides, callback = std::move(callback)] {
        if (hides) HidePopUp();
        if (callback) callback();
    });
}

void PopUpPanel::GrowMessageBox(int extraHeight) {
    if (extraHeight <= 0) return;
    auto& box = popUpText->Owner().GetOrAdd<LayoutElement>();
    // Over a pop-up that made it taller, it grows from the designed height, which the hide gives back.
    if (!std::exchange(textHeightChanged, true)) previousHeight = static_cast<int>(box.Wish().minHeight);
    SetMinHeight(box, previousHeight + extraHeight);
}

void PopUpPanel::RestoreMessageBox() {
    if (!std::exchange(textHeightChanged, false)) return;
    SetMinHeight(popUpText->Owner().Get<LayoutElement>(), previousHeight);
}

Task PopUpPanel::HideAfter(float seconds) {
    co_await Seconds(seconds);
    HidePopUp();
}

}  // namespace foundation
