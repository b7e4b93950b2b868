#include "scenes/kit/PopUps.h"

#include "foundation/popups/PopUpPanel.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Pages.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

constexpr float IMAGE_SIZE = 64;

void BuildCard(Object& card, PopUpPanel& popUp) {
    popUp.popUpImage = Picture(card, "", {IMAGE_SIZE, IMAGE_SIZE});
    popUp.popUpText = Value(card, "Message", theme::body.Centered());
    Wish(popUp.popUpText->Owner(), {.minHeight = theme::touchTarget});

    popUp.urlButton = LinkButton(card, "Link", "");
    popUp.urlText = popUp.urlButton->Owner().FindBelow<Label>();
    popUp.oneButtonOptions =
        ButtonRow(card, "OneButton", [&](Object& row) { popUp.okButton = PrimaryButton(row, "Ok", ""); });
    popUp.twoButtonOptions = ButtonRow(card, "TwoButtons", [&](Object& row) {
        popUp.noButton = SecondaryButton(row, "No", "");
        popUp.yesButton = PrimaryButton(row, "Yes", "");
    });
    popUp.closeButton = SecondaryButton(card, "Close", "Btn_Close");
    popUp.closeButton->onClick.Add(popUp, &PopUpPanel::HidePopUp);
}

}  // namespace

void BuildPopUpPanel(Object& scene) {
    Canvas(scene, Sheet::PopUps, [](Object& canvas) {
        auto& popUp = canvas.Add<PopUpPanel>();
        popUp.panel = Dialog(canvas, "PopUp", [&](Object& card) { BuildCard(card, popUp); });
    });
}

}  // namespace scenes
