#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "foundation/panels/UIObject.h"

namespace foundation {

/// A scene's one modal pop-up, on an always active object above its `panel`. Messages and button texts are
/// keys of the text banks, or ready text.
///
/// A form that is shown over another replaces its looks, but the buttons keep the earlier callbacks as well,
/// until `HidePopUp`. Wrap a callback in `WhileAlive` when its owner may be destroyed before the scene.
class PopUpPanel : public Component {
public:
    /// Here and in the timed form and those with buttons, no message means "Popup_PleaseWait".
    struct Plain {
        std::string message;
        bool showCloseButton = true;
        bool allCaps = false;
    };

    /// Two messages, one below the other.
    struct TwoKeys {
        std::string message1;
        std::string message2;
        bool showCloseButton = true;
        bool allCaps1 = false;
        bool allCaps2 = false;
    };

    /// After `delayTime` seconds it hides whichever pop-up is then shown.
    struct Timed {
        std::string message;
        float delayTime = 0;
        bool allCaps = false;
    };

    struct Link {
        std::string message;
        std::string urlPath;
        /// False leaves the close button as it was.
        bool showCloseButton = true;
        bool allCaps = false;
    };

    struct OneButton {
        std::string message;
        Sprite sprite;
        Action okCallback;
        /// Asks for a message box this much taller than designed, until the hide.
        int messageAdjustedHeight = 0;
        bool hideAfter = true;
        bool allCaps = false;
        std::string buttonText = "Btn_Ok";
    };

    struct YesNo {
        std::string message;
        Sprite sprite;
        Action okCallback;
        Action cancelCallback;
        int messageAdjustedHeight = 0;
        /// For yes only: no always hides.
        bool hideAfter = true;
        bool allCaps = false;
        std::string buttonOkText = "Btn_Yes";
        std::string buttonCancelText = "Btn_No";
    };

    /// The newest panel.
    static inline Ref<PopUpPanel> instance;

    Ref<UIObject> panel;
    Ref<Image> popUpImage;
    /// The height asked of the message box is the `minHeight` of the layout element beside it.
    Ref<Label> popUpText;
    Ref<Button> closeButton;
    Ref<Object> oneButtonOptions;
    Ref<Button> okButton;
    Ref<Object> twoButtonOptions;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Button> urlButton;
    Ref<Label> urlText;

    void ShowPopUp(const std::string& message, bool showCloseButton = true);
    void ShowPopUp(const Plain& form);
    void ShowPopUp(const TwoKeys& form);
    void ShowPopUp(const Timed& form);
    void ShowPopUp(const Link& form);
    void ShowPopUp(const OneButton& form);
    void ShowPopUp(const YesNo& form);

    /// Drops the buttons' callbacks at once. A panel that is still appearing finishes that and then hides,
    /// unless another pop-up is shown in the meantime.
    void HidePopUp();
    /// True until the panel has gone altogether.
    bool GetPopupStatus() const { return panel->Owner().IsActive(); }
    /// Grows with every pop-up, so a caller can tell whether the one it showed is still the latest.
    int ShowCount() const { return showCount; }

private:
    void OnCreate() override;

    /// Shows the panel with this text, and without image, link and button groups.
    void Open(std::string text);
    void ShowPicture(const Sprite& sprite);
    void Bind(Button& button, bool hides, Action callback);
    void GrowMessageBox(int extraHeight);
    void RestoreMessageBox();

    Task HideAfter(float seconds);

    int showCount = 0;
    bool textHeightChanged = false;
    int previousHeight = 0;
};

}  // namespace foundation
