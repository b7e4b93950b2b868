#include "foundation/panels/ButtonController.h"

#include "foundation/panels/UIObject.h"

namespace foundation {

void ButtonController::OnEnable() {
    if (button) return;
    button = Owner().Get<Button>();
    button->onClick.Add(*this, &ButtonController::OnClick);
}

void ButtonController::OnClick() {
    for (const Ref<Object>& object : objToShow) object->SetActive(true);
    for (const Ref<Object>& object : objToHide) {
        if (UIObject* panel = object->Find<UIObject>()) {
            panel->SetActive(false);
        } else {
            object->SetActive(false);
        }
    }
}

}  // namespace foundation
