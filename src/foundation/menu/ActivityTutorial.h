#pragma once

#include "foundation/panels/UIObject.h"

namespace foundation {

/// Opens and closes the main menu's tutorial. It lives on an object that stays active while the panel is
/// hidden.
class ActivityTutorial : public Component {
public:
    static inline Ref<ActivityTutorial> instance;

    Ref<UIObject> panel;
    Ref<Object> closeBtn;
    Ref<RectTransform> exerciseButtons;
    float ySnapToOnTutorialShow = 0;

    /// `scrollToTutorialBtn` also brings the exercise buttons to `ySnapToOnTutorialShow`.
    void ShowTutorial(bool hasCloseButton, bool scrollToTutorialBtn = false);
    void HideTutorial() { panel->SetActive(false); }

private:
    void OnCreate() override { instance = *this; }

    Task ScrollExerciseButtons();
};

}  // namespace foundation
