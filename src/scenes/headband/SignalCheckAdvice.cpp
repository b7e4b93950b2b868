/*
 * Builds three dialogs and stores them in the `SignalQualityCheck` that decides over them. The
 * buttons in them close the pop-ups through `Dismissing`, and one of them goes on to the quality
 * stage as well. The quality dialog has its text and its buttons handed over too, so that one
 * dialog can serve several outcomes.
 */
#include "scenes/headband/SignalCheckAdvice.h"

#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

Object& Advice(Object& parent, std::string name, const std::string& titleKey, const Blueprint& content) {
    return Dialog(parent, std::move(name),
                  [&](Object& card) {
                      Text(card, titleKey, theme::subtitle.Centered());
                      content(card);
                  })
        .Owner();
}

void Tip(Object& card, const std::string& icon, const std::string& key) {
    Row(card, {.name = "Tip", .spacing = theme::cardPadding}, [&](Object& row) {
        Icon(row, icon, theme::accent);
        // The text takes the width that the icon leaves.
        Wish(Text(row, key).Owner(), {.flex = 1});
    });
}

// Returns the button it was given, so that a caller can store it or add a further handler behind
// the closing one.
Button& Dismissing(Button& button, SignalQualityCheck& check) {
    button.onClick.Add(check, &SignalQualityCheck::CloseAllPopups);
    return button;
}

}  // namespace

void BuildSignalCheckAdvice(Object& parent, SignalQualityCheck& check) {
    check.contactCheckPopup = Advice(parent, "ContactAdvice", "UI_ContactAdvice", [&](Object& card) {
        Tip(card, "comb", "UI_ContactAdvice_Hair");
        Tip(card, "headband", "UI_ContactAdvice_Fit");
        Tip(card, "drop", "UI_ContactAdvice_Skin");
        Dismissing(PrimaryButton(card, "Ok", "Btn_Ok"), check);
    });
    check.contactUsPopup = Advice(parent, "ContactUs", "UI_ContactUs", [&](Object& card) {
        Text(card, "UI_ContactUs_Desc", theme::body.Centered());
        Dismissing(PrimaryButton(card, "Retry", "Btn_Retry"), check);
        // Two handlers on one click: closing the pop-ups is added first, opening the quality stage
        // second. "Retry" above only closes, which leaves the user in the stage they were in.
        Dismissing(SecondaryButton(card, "Proceed", "Btn_CarryOn"), check)
            .onClick.Add(check, &SignalQualityCheck::ToggleSignalQualityCheckPanel, true);
    });
    check.signalQualityCheckPopup = Advice(parent, "QualityAdvice", "UI_QualityAdvice", [&](Object& card) {
        // A label without a key, as its text is set while the program runs.
        check.signalQualityCheckDesc = Value(card, "Description", theme::body.Centered());
        check.okButton = Dismissing(PrimaryButton(card, "Ok", "Btn_Ok"), check);
        check.retryButton = Dismissing(PrimaryButton(card, "Retry", "Btn_Retry"), check);
        check.proceedButton = Dismissing(SecondaryButton(card, "Proceed", "Btn_CarryOn"), check);
    });
}

}  // namespace scenes
