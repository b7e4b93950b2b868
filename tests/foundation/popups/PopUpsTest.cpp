/*
 * Exercises the pop-up panel and the toast with direct calls, taps and the passing of time. The
 * fixture puts one panel on a stage; a test shows a form, lets the stage run so that a show or
 * hide can finish, and reads back the text, the visible parts or the letters that callbacks left
 * in a shared string. Timing matters, since several tests send a request while an earlier show or
 * hide is still under way.
 */
#include <gtest/gtest.h>

#include "engine/scene/WhileAlive.h"
#include "engine/ui/layout/LayoutElement.h"
#include "foundation/popups/ToastPrompt.h"
#include "support/PopUps.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;

class PopUps : public testing::Test {
protected:
    /// The text, and then the names of the parts that can be seen.
    std::string Looks() const {
        std::string looks = popUp.popUpText->Text();
        for (const char* part : {"Picture", "Close", "Link", "Ok", "Yes", "No"}) {
            if (popUp.Owner().FindByName(part)->IsActive()) looks += std::string("|") + part;
        }
        return looks;
    }

    // The letters pile up in the order of the calls, so "yn" shows both which callbacks ran and in
    // what order. The action holds a pointer to the fixture and must not outlive it.
    Action Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    void TapAndSettle(const Ref<Button>& button) {
        stage.Tap(button->Owner());
        stage.Run(1s);
    }

    support::Stage stage;
    PopUpPanel& popUp = support::AddPopUpPanel(stage);
    std::string calls;
};

TEST_F(PopUps, TheNewestPanelTakesTheSlotAndStartsHidden) {
    PopUpPanel& newer = support::AddPopUpPanel(stage);
    EXPECT_EQ(PopUpPanel::instance.Get(), &newer);
    EXPECT_FALSE(newer.GetPopupStatus());
}

TEST_F(PopUps, EachFormReplacesThePartsOfTheOneBefore) {
    const auto caption = [](const Ref<Button>& button) { return button->Owner().FindBelow<Label>()->Text(); };

    popUp.ShowPopUp("");
    EXPECT_EQ(Looks(), "Popup_PleaseWait|Close");
    popUp.ShowPopUp(PopUpPanel::YesNo{.message = "später", .allCaps = true, .buttonOkText = "Go"});
    EXPECT_EQ(Looks(), "SPÄTER|Yes|No");
    // The first caption is the text that was given, the second the default: "Go" and "Btn_No".
    EXPECT_EQ(caption(popUp.yesButton) + caption(popUp.noButton), "GoBtn_No");
    popUp.ShowPopUp(PopUpPanel::Link{.urlPath = "https://example.org", .showCloseButton = false});
    EXPECT_EQ(Looks(), "|Link");
    popUp.ShowPopUp(PopUpPanel::OneButton{.message = "Done"});
    EXPECT_EQ(Looks(), "Done|Ok");
    EXPECT_EQ(caption(popUp.okButton), "BTN_OK");
    popUp.ShowPopUp(PopUpPanel::TwoKeys{.message1 = "a", .message2 = "b", .allCaps2 = true});
    EXPECT_EQ(Looks(), "a\nB|Close");
    // Close appears here although the flag is false; the earlier Link form, with an address and no
    // message, left it out.
    popUp.ShowPopUp(PopUpPanel::Link{.message = "Visit", .showCloseButton = false});
    EXPECT_EQ(Looks(), "Visit|Close|Link");
    popUp.ShowPopUp(PopUpPanel::Timed{.message = "Saved", .delayTime = 1});
    EXPECT_EQ(Looks(), "Saved");
}

TEST_F(PopUps, TheLastRequestWinsInAnyOrder) {
    // s shows, h hides, a dot is 0.1 s and a dash 1 s.
    for (const std::string script : {"sh", "s.h", "shh", "shs", "s.h.s", "shsh", "s-hh", "s-h.h", "s-h.s",
                                     "s-h.s.h", "s-h.h.s", "sh.....s", "hs", "s-s.h"}) {
        for (const char step : script) {
            if (step == 's') popUp.ShowPopUp("Wait", false);
            if (step == 'h') popUp.HidePopUp();
            if (step == '.') stage.Run(0.1s);
            if (step == '-') stage.Run(1s);
        }
        stage.Run(1s);
        // Each script ends in s or h, and that last request must win: "s-h.s" ends shown, "s-s.h"
        // ends hidden.
        EXPECT_EQ(popUp.GetPopupStatus(), script.back() == 's') << script;
        // One panel serves all the scripts, so it is switched off before the next one starts.
        popUp.panel->DisableObject();
    }
}

TEST_F(PopUps, ATapDuringTheShowCountsOnceAndHidesAfterIt) {
    popUp.ShowPopUp(PopUpPanel::OneButton{.okCallback = Note('k')});
    stage.Tap(popUp.okButton->Owner());
    stage.Tap(popUp.okButton->Owner());
    EXPECT_EQ(calls, "k");
    // The callback has already run, but the panel stays up until its show is over.
    EXPECT_TRUE(popUp.GetPopupStatus());
    stage.Run(1s);
    EXPECT_FALSE(popUp.GetPopupStatus());
}

TEST_F(PopUps, ACallbackMayShowTheNextPopUp) {
    const Action askAgain = [&] { popUp.ShowPopUp(PopUpPanel::OneButton{.okCallback = Note('k')}); };
    popUp.ShowPopUp(PopUpPanel::OneButton{.okCallback = askAgain});
    TapAndSettle(popUp.okButton);
    EXPECT_TRUE(popUp.GetPopupStatus());
    // The first tap ran askAgain, which only opened the second pop-up, so no letter has been noted
    // yet.
    EXPECT_EQ(calls, "");
    TapAndSettle(popUp.okButton);
    EXPECT_EQ(calls, "k");
}

TEST_F(PopUps, WithoutHideAfterOnlyNoHides) {
    popUp.ShowPopUp(
        PopUpPanel::YesNo{.okCallback = Note('y'), .cancelCallback = Note('n'), .hideAfter = false});
    TapAndSettle(popUp.yesButton);
    EXPECT_TRUE(popUp.GetPopupStatus());
    TapAndSettle(popUp.noButton);
    EXPECT_FALSE(popUp.GetPopupStatus());
    EXPECT_EQ(calls, "yn");
}

TEST_F(PopUps, OneTapAnswersStackedPopUpsWhoseOwnersAreStillThere) {
    Object& gone = stage.Canvas().AddChild("Gone");
    popUp.ShowPopUp(PopUpPanel::OneButton{.okCallback = Note('1')});
    popUp.ShowPopUp(PopUpPanel::OneButton{.okCallback = WhileAlive(gone, Note('2'))});
    popUp.ShowPopUp(PopUpPanel::OneButton{.okCallback = WhileAlive(popUp, Note('3'))});
    gone.Destroy();
    // The step lets the destruction take effect before the tap, so the callback tied to gone is
    // dropped and "2" is missing from the calls.
    stage.Step();
    TapAndSettle(popUp.okButton);
    EXPECT_EQ(calls, "13");
    EXPECT_FALSE(popUp.GetPopupStatus());
}

TEST_F(PopUps, ATallerMessageBoxLastsUntilTheHideEvenWhenPopUpsAreStacked) {
    const auto& box = popUp.popUpText->Owner().Get<LayoutElement>();
    popUp.ShowPopUp(PopUpPanel::YesNo{.messageAdjustedHeight = 300});
    EXPECT_EQ(box.Wish().minHeight, 360);
    popUp.ShowPopUp(PopUpPanel::OneButton{.messageAdjustedHeight = 200});
    // The height starts again from the box's own 60, so this is 60 + 200 = 260 and not 360 + 200 =
    // 560.
    EXPECT_EQ(box.Wish().minHeight, 260);
    popUp.HidePopUp();
    EXPECT_EQ(box.Wish().minHeight, 60);
}

TEST_F(PopUps, ALinkOpensOnlyItsOwnAddress) {
    popUp.ShowPopUp(PopUpPanel::Link{.urlPath = "https://example.org/old"});
    TapAndSettle(popUp.closeButton);
    popUp.ShowPopUp(PopUpPanel::Link{.urlPath = "https://example.org/new"});
    TapAndSettle(popUp.urlButton);
    EXPECT_EQ(popUp.urlText->Text(), "https://example.org/new");
    EXPECT_EQ(stage.device.phone.browser.opened, std::vector<std::string>{"https://example.org/new"});
}

TEST_F(PopUps, ATimedHideTakesWhateverIsShown) {
    popUp.ShowPopUp(PopUpPanel::Timed{.delayTime = 2});
    stage.Run(1s);
    popUp.ShowPopUp("Later");
    stage.Run(1.2s);
    // At 2.2 s the pop-up is still up, and by 2.5 s it is gone: the 2 s timer of the replaced form
    // is not cancelled by the newer request.
    EXPECT_TRUE(popUp.GetPopupStatus());
    stage.Run(0.3s);
    EXPECT_FALSE(popUp.GetPopupStatus());
}

TEST_F(PopUps, AToastShownAgainStartsOverAndForgetsItsFirstEnding) {
    auto& toast = stage.Add<ToastPrompt>([](ToastPrompt& added) { added.Owner().SetActive(false); });
    toast.Show(2, Note('1'));
    stage.Run(1s);
    const auto& group = toast.Owner().Get<AlphaGroup>();
    EXPECT_EQ(group.Alpha(), 1);

    toast.Show(2, Note('2'));
    EXPECT_EQ(group.Alpha(), 0);
    stage.Run(2.6s);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.1f);
    stage.Run(0.3s);
    EXPECT_FALSE(toast.Owner().IsActive());
    // The first run, left alone, would have ended about 1.9 s into the second one, so a leftover
    // ending would have added "1" here.
    EXPECT_EQ(calls, "2");
}

}  // namespace
}  // namespace foundation
