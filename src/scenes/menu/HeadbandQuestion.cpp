/*
 * Builds a dialog with two answers and wires them: either one closes it, and connecting also calls
 * back into the switcher.
 */
#include "scenes/menu/HeadbandQuestion.h"

#include "scenes/kit/Kit.h"

namespace scenes {

UIObject& BuildHeadbandQuestion(Object& canvas, UserAccountPanel& switcher) {
    // Filled by the nested builders below, which must have run by the time Dialog returns, because
    // the listeners are attached right after it.
    Ref<Button> later, connect;
    UIObject& question = Dialog(canvas, "HeadbandQuestion", [&](Object& card) {
        EmptyState(card, {"menu/headband", "UI_ConnectQuestion", "UI_ConnectQuestion_Hint"});
        ButtonRow(card, "Answers", [&](Object& row) {
            later = SecondaryButton(row, "Later", "Btn_ConnectLater");
            connect = PrimaryButton(row, "Connect", "Btn_ConnectNow");
        });
    });
    connect->onClick.Add(switcher, &UserAccountPanel::OkCallback);
    for (const Ref<Button>& answer : {later, connect})
        answer->onClick.Add(question, &UIObject::SetActive, false);
    return question;
}

}  // namespace scenes
