#include "scenes/kit/PopUps.h"

#include <algorithm>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/graphics/Box.h"
#include "foundation/popups/PopUpPanel.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Pages.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Texts.h"

namespace scenes {
namespace {

constexpr float EMBLEM_SIZE = 56;
constexpr float SPINNER_SIZE = 48;
constexpr BestFit MESSAGE_SIZES{12, theme::body.size};
/// The least and the most empty room that a message box keeps around its text.
constexpr float MESSAGE_AIR = 8;
constexpr float MESSAGE_SLACK = 20;
/// What a pop-up needs of the screen's height beside its message: margins, emblem and buttons.
constexpr float FRAME_HEIGHT =
    4 * theme::gutter + EMBLEM_SIZE + 2 * (theme::cardPadding + theme::buttonHeight);

/// Heads the card with the caller's picture, or a spinner while there is nothing to press, or else a badge.
class Emblem : public Component {
public:
    Ref<PopUpPanel> popUp;
    Ref<Object> spinner;
    Ref<Object> badge;

private:
    void OnFrame() override {
        const bool hasButton = popUp->closeButton->Owner().IsActive() ||
                               popUp->urlButton->Owner().IsActive() || popUp->oneButtonOptions->IsActive() ||
                               popUp->twoButtonOptions->IsActive();
        spinner->SetActive(!hasButton);
        badge->SetActive(hasButton && !popUp->popUpImage->Owner().IsActive());
    }
};

/// As tall as its text. The height that a caller asks for adds a little air at most, and a text that would
/// push the buttons off the screen is set smaller.
class MessageBox : public Component, public Measurable {
public:
    Ref<Label> label;

    float PreferredWidth() const override { return label->PreferredWidth(); }

    float PreferredHeight(float width) const override {
        const float text = label->PreferredHeight(width);
        const float asked = label->Owner().Get<LayoutElement>().Wish().minHeight;
        const float room = Owner().FindAbove<UiCanvas>()->Transform().Size().y - FRAME_HEIGHT;
        return std::min(std::clamp(asked, text + MESSAGE_AIR, text + MESSAGE_SLACK), room);
    }
};

Object& Badge(Object& parent) {
    Object& badge = parent.AddChild("Badge");
    badge.Transform().Place(anchor::CENTER, {EMBLEM_SIZE, EMBLEM_SIZE});
    badge.Add<Box>(BoxStyle{theme::accent.WithAlpha(0.16f), Box::ROUND});
    Icon(badge, "message", theme::accent, EMBLEM_SIZE / 2);
    return badge;
}

void BuildEmblem(Object& card, PopUpPanel& popUp) {
    Object& slot = Wish(card.AddChild("Emblem"), {.height = EMBLEM_SIZE});
    popUp.popUpImage = Picture(slot, "", {EMBLEM_SIZE, EMBLEM_SIZE});
    auto& emblem = slot.Add<Emblem>();
    emblem.popUp = popUp;
    emblem.spinner = Spinner(slot, SPINNER_SIZE);
    emblem.badge = Badge(slot);
}

Label& Message(Object& card) {
    Object& box = card.AddChild("MessageBox");
    Label& label = Value(box, "Message", theme::body.Centered());
    LabelStyle style = label.Style();
    style.bestFit = MESSAGE_SIZES;
    label.SetStyle(style);
    Wish(label.Owner(), {.minHeight = theme::iconSize});
    box.Add<MessageBox>().label = label;
    return label;
}

void BuildCard(Object& card, PopUpPanel& popUp) {
    BuildEmblem(card, popUp);
    popUp.popUpText = Message(card);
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
