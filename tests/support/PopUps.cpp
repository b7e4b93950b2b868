/*
 * Builds a pop-up panel from plain objects and points the fields of PopUpPanel at them, so that
 * tests can tap its buttons without a scene file.
 */
#include "support/PopUps.h"

#include "engine/ui/layout/LayoutElement.h"

namespace support {
namespace {

using namespace foundation;

// The label sits on a child of the button's object, where FindBelow can reach it.
Button& AddButton(Object& parent, std::string name, Vec2 place) {
    Object& object = parent.AddChild(std::move(name));
    object.Transform().Place(place, {100, 44});
    object.AddChild("Label").Add<Label>();
    return object.Add<Button>();
}

}  // namespace

PopUpPanel& AddPopUpPanel(Stage& stage) {
    return stage.Add<PopUpPanel>([](PopUpPanel& popUp) {
        // The panel that fades is a child, separate from the object that carries the PopUpPanel.
        Object& panel = popUp.Owner().AddChild("PopUp");
        popUp.panel = panel.Add<UIObject>();
        popUp.panel->onEnableTransition = popUp.panel->onDisableTransition = {UIObject::Transition::FADE};

        popUp.popUpImage = panel.AddChild("Picture").Add<Image>();
        popUp.popUpText = panel.AddChild("Message").Add<Label>();
        popUp.popUpText->Owner().Add<LayoutElement>(LayoutWish{.minHeight = 60});

        popUp.closeButton = AddButton(panel, "Close", anchor::TOP_RIGHT);
        // Only the close button is wired here.
        popUp.closeButton->onClick.Add(popUp, &PopUpPanel::HidePopUp);
        popUp.urlButton = AddButton(panel, "Link", anchor::TOP_LEFT);
        // This is the label that AddButton has just made.
        popUp.urlText = popUp.urlButton->Owner().FindBelow<Label>();
        // Each group must exist before its buttons, which are added as its children.
        popUp.oneButtonOptions = panel.AddChild("OneButton");
        popUp.okButton = AddButton(*popUp.oneButtonOptions, "Ok", anchor::BOTTOM);
        popUp.twoButtonOptions = panel.AddChild("TwoButtons");
        popUp.yesButton = AddButton(*popUp.twoButtonOptions, "Yes", anchor::BOTTOM_RIGHT);
        popUp.noButton = AddButton(*popUp.twoButtonOptions, "No", anchor::BOTTOM_LEFT);
    });
}

}  // namespace support
