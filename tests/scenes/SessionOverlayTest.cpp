/*
 * Drives the overlay shown during a session: the spoken instructions, the menu with its two bars,
 * and the banner for a lost headband. The fixture builds them all on one sheet, switches it on and
 * toggles the menu on a tap, while tests run the stage's clock and read texts, alphas, fills and
 * sound channels. Timing is the main subject: scripts, fades, the idle menu and the banner are
 * each checked shortly before and after they should change. A derived fixture opens the menu with
 * a corner button instead.
 */
#include <gmock/gmock.h>

#include "engine/ui/UiSystem.h"
#include "engine/ui/graphics/Box.h"
#include "foundation/startup/ApplicationManager.h"
#include "scenes/exercise/SessionOverlay.h"
#include "scenes/start/Localisation.h"
#include "support/Audio.h"
#include "support/Headset.h"

namespace scenes {
namespace {

using namespace exercises;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The voice the script's first row asks for; the audio fixture gives it a length of two seconds.
constexpr SFX LINE = SFX::BREATHING_DURING_LINE1;
constexpr Vec2 EMPTY_SPOT{20, 360};

/// Sixteen seconds. Only its first row speaks, for two of them.
const TextAsset THREE_ROWS{"ThreeRows",
                           "Header\nA;0;4;One;BREATHING_DURING_LINE1;\nB;5;4;Two;;\nB;5;6;Three;;"};

/// The overlay and the instructions over a background whose left half is white and whose right half is black.
class Session : public testing::Test, public support::Stage {
protected:
    explicit Session(MenuOpener opener = MenuOpener::TapAnywhere)
        : overlay(BuildSessionOverlay(sheet, opener)) {
        Add<TextHandler>(SetUpLocalisation);
        Object& white = Canvas().AddChild("White");
        white.Transform().SetAnchors({0, 0}, {0.5f, 1});
        white.Add<Box>(BoxStyle{WHITE});
        // Index 0 puts the white half behind the sheet, which was added to the canvas earlier.
        white.SetSiblingIndex(0);
        overlay.onTap.Add(menu, &ExerciseMenu::ToggleMPMode);
        // The sheet is switched on last, when its texts, its parts and the tap listener are in
        // place.
        sheet.SetActive(true);
    }

    using Stage::Run;

    Object& HiddenSheet() {
        Object& object = Canvas().AddChild("Session");
        object.SetActive(false);
        return object;
    }

    void Show(const TextAsset& script) {
        instructions.ShowInstructions(script, [this](Object*) { ++finishes; });
    }

    double SecondsUntilFinished() {
        const double start = Time().gameTime;
        // Returns at once if a finish was already counted, so it measures only the first finish of
        // a test. The frame limit keeps a script that never ends from hanging the run.
        for (int frame = 0; frame < 2000 && finishes == 0; ++frame) Step();
        return Time().gameTime - start;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // Reads what is on screen: a row's label counts as long as its object is in the tree, so
        // an empty list means that all rows have gone.
        for (const Object* object : instructions.Owner().Subtree()) {
            if (object->Name() == "Instruction") texts.push_back(object->Get<Label>().Text());
        }
        return texts;
    }

    Object& Named(std::string_view name) { return *sheet.FindByName(name); }

    void TapAndSettle(Vec2 point) {
        Tap(point);
        Run(0.6s);
    }
    void TapAndSettle(std::string_view name) { TapAndSettle(rig::CenterOf(Named(name))); }

    float RestingRelaxation(float reading) {
        menu.SetRelaxationToDisplay(reading);
        // The bar covers about a fifth of its remaining way each second. One step of five seconds
        // therefore takes it the whole way, 0.2 * 5 = 1, and the fill read next is its resting
        // value.
        Step(5);
        return menu.relaxationValueUI->fillAmount;
    }

    support::AudioManagers audio{
        *this, {.sounds = {{LINE, 2}, {SFX::AUDIO_FEEDBACK_SFX3, 2}, {SFX::AUDIO_FEEDBACK_SFX4, 2}}}};
    // These members are built in this order, and each uses only earlier ones: the overlay needs
    // the sheet, and the menu is a part of the overlay.
    Object& sheet = HiddenSheet();
    InstructionManager& instructions = BuildInstructions(sheet);
    SessionOverlay overlay;
    ExerciseMenu& menu = overlay.menu;
    BlinkingUI& banner = BuildDisconnectBanner(sheet);
    int finishes = 0;
};

TEST_F(Session, AScriptShowsItsRowsInTurnAndCallsBackAfterItsLength) {
    Show(THREE_ROWS);
    // A row starts its first number of seconds after the start of the row before it: 0, 5 and 10.
    // The last stays for 6, so the script ends at 16.
    EXPECT_EQ(instructions.GetInstructionLength(), 16);
    Run(1s);
    EXPECT_THAT(Texts(), ElementsAre("One"));
    EXPECT_FALSE(audio.IsIdle());
    const float earlierHeight = Named("Textbox").Transform().WorldPosition().y;
    Run(2s);
    // The textbox moves up in the course of the first row.
    EXPECT_GT(Named("Textbox").Transform().WorldPosition().y, earlierHeight + 50);
    Run(3s);
    EXPECT_THAT(Texts(), ElementsAre("Two"));
    EXPECT_EQ(instructions.darkBG->Alpha(), 1);

    // Six of the sixteen seconds have passed.
    EXPECT_NEAR(SecondsUntilFinished(), 10, 2 * FRAME);
    EXPECT_FALSE(instructions.darkBG->Owner().IsActive());
    EXPECT_FALSE(instructions.skipButton->IsActive());
}

TEST_F(Session, SkippingSilencesTheVoiceAndEndsTheScriptInTwoSeconds) {
    Show(THREE_ROWS);
    Run(0.5s);
    Tap(Named("Skip"));
    // The voice stops with the tap itself, while the script takes another two seconds to end.
    EXPECT_TRUE(audio.IsIdle());
    // The tap on the button must not also count as a tap on the overlay, which would open the
    // menu.
    EXPECT_FALSE(menu.MenuPanelMode());
    EXPECT_NEAR(SecondsUntilFinished(), 2, 0.1);
    Run(5s);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_EQ(finishes, 1);
}

TEST_F(Session, APauseHoldsTheTextTheVoiceAndTheEnd) {
    Show(THREE_ROWS);
    Run(1s);
    instructions.Pause(true);
    Run(10s);
    EXPECT_THAT(Texts(), ElementsAre("One"));
    EXPECT_FALSE(audio.IsIdle());
    instructions.Pause(false);
    // One second was played before the pause and the ten during it don't count, so fifteen are
    // left.
    EXPECT_NEAR(SecondsUntilFinished(), 15, 2 * FRAME);
    EXPECT_TRUE(audio.IsIdle());
}

TEST_F(Session, SkipAndPauseLeaveAloneWhatHasTakenTheVoicesChannel) {
    Show(THREE_ROWS);
    Run(3s);
    // The two-second voice is over by now. Five sounds fill all five channels, including the one
    // the voice had, and neither Skip nor Pause may touch the sound that now plays there.
    for (int i = 0; i < 5; ++i) audio.sounds.playSFX(SFX::AUDIO_FEEDBACK_SFX3, false, false);
    instructions.Skip();
    EXPECT_EQ(audio.sounds.Channels().FreeCount(), 0);
    instructions.Pause(true);
    Run(3s);
    // The two-second sounds run out despite the pause.
    EXPECT_TRUE(audio.IsIdle());
}

TEST_F(Session, ANewScriptReplacesTheOldAndFillsInItsPlaceholders) {
    Show(THREE_ROWS);
    instructions.Skip();
    // The skipped script is still in its two-second ending when the new one replaces it.
    Run(1.5s);
    bool finished = false;
    // The marks are replaced in the voice column as well: BREATHING_$_% becomes
    // BREATHING_DURING_LINE1. The backslash and n in the text become a line break.
    instructions.ShowInstructions(
        {"Drink", "Header\nB;0;1;Your @\\nis #;BREATHING_$_%;"}, {"@", "#", "$", "%"},
        {"tea", "warm", "DURING", "LINE1"}, [&] { finished = true; }, false, false);
    Step();
    EXPECT_THAT(Texts(), ElementsAre("Your tea\nis warm"));
    EXPECT_FALSE(audio.IsIdle());
    EXPECT_FALSE(instructions.skipButton->IsActive());
    Run(20s);
    EXPECT_TRUE(finished);
    // The replaced script's callback never runs, even though its ending was under way.
    EXPECT_EQ(finishes, 0);
}

TEST_F(Session, AFaultyScriptIsLoggedAndGoesOn) {
    Show({"Faulty", "Header\nA;1\nB;0;1;One;NO_SUCH_VOICE;\nB;1;1;Two;JP_BREATHING_DURING_LINE1;"});
    // The cut-off row adds no time. The other two start at 0 and 1 and last a second each, which
    // makes two.
    EXPECT_NEAR(SecondsUntilFinished(), 2, 2 * FRAME);
    EXPECT_EQ(Logged("The script Faulty"), 3);

    Show({"Empty", "Header"});
    // A script without rows still calls back, but on the next frame and not from inside the call
    // that shows it.
    EXPECT_EQ(finishes, 1);
    Step();
    EXPECT_EQ(finishes, 2);
}

TEST_F(Session, TheBarsGlideBrightenAndComeToRest) {
    menu.SetAttentionToDisplay(0.96f);
    Run(1s);
    // A glide of a fifth of the remaining way per second covers 1 - e^-0.2, about 0.18, in the
    // first second.
    EXPECT_NEAR(menu.focusValueUI->fillAmount, 0.8 * 0.18, 0.005);
    EXPECT_EQ(menu.focusValueUI->Owner().Get<AlphaGroup>().Alpha(), 0.4f);
    Run(40s);
    // After 40 seconds such a glide would still be about 0.8 * e^-8 = 0.0003 short, more than this
    // comparison allows. The bar has to snap to its target at the end.
    EXPECT_FLOAT_EQ(menu.focusValueUI->fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(Named("Knob").Transform().Position().x, 273.6f);
    EXPECT_EQ(menu.focusValueUI->Owner().Get<AlphaGroup>().Alpha(), 1);
}

TEST_F(Session, TheFirstFiveBaselineReadingsShiftTheRelaxationBar) {
    // Four baseline readings are one too few to shift the bar: 0.7 rests at 0.3, and 0.2 at the
    // bottom.
    for (int i = 0; i < 4; ++i) menu.SetRelaxationToDisplay(0.7f, true);
    EXPECT_NEAR(RestingRelaxation(0.7f), 0.3, 1e-5);
    EXPECT_EQ(RestingRelaxation(0.2f), 0);
    menu.SetRelaxationToDisplay(0.7f, true);
    EXPECT_NEAR(RestingRelaxation(0.5f), 0.7, 1e-5);
    // A sixth baseline reading, even one of 0, no longer changes the shift.
    menu.SetRelaxationToDisplay(0, true);
    EXPECT_NEAR(RestingRelaxation(0.5f), 0.7, 1e-5);
}

TEST_F(Session, CrossingTheThresholdSoundsUnlessItIsSwitchedOff) {
    auto& application = Add<ApplicationManager>();
    application.switches.enableExerciseMenuSFX = false;
    for (int i = 0; i < 5; ++i) menu.SetRelaxationToDisplay(0.7f, true);
    // Takes the bar up to 1 with the sound switched off, so the crossing stays silent.
    RestingRelaxation(1);
    EXPECT_TRUE(audio.IsIdle());
    application.switches.enableExerciseMenuSFX = true;
    menu.SetRelaxationToDisplay(0);
    Run(7.5s);  // From 1 toward 0.2, the bar passes 0.4 after 6.9 s.
    // Of the five channels one is busy: the sound began at about 6.9 seconds and lasts two.
    EXPECT_EQ(audio.sounds.Channels().FreeCount(), 4);
}

TEST_F(Session, TheBarsNeedAHeadbandAndExplainThemselvesForAWhile) {
    EXPECT_FALSE(menu.brainValueUI->IsActive());
    support::AddHeadsetLink(*this);
    support::ConnectHeadset(*this);
    // A second overlay is built because the first was made without a headset and hides its bars.
    const ExerciseMenu& connected = BuildSessionOverlay(Canvas()).menu;
    TapAndSettle(rig::CenterOf(connected.focusValueUI->Owner()));
    Run(4s);
    EXPECT_EQ(connected.uiBarHints->Alpha(), 1);
    Run(2s);
    EXPECT_EQ(connected.uiBarHints->Alpha(), 0);
}

TEST_F(Session, ATapTogglesTheMenuAndAHoldDoesNot) {
    // Each pair holds how long the finger stays down and whether the menu is open afterwards. The
    // long hold is tried on the closed and on the open menu, and changes neither.
    for (const auto& [held, open] : {std::pair{1.2s, false}, {0.3s, true}, {1.2s, true}, {0.3s, false}}) {
        Press(EMPTY_SPOT);
        Run(held);
        Release(EMPTY_SPOT);
        Run(0.6s);
        EXPECT_EQ(menu.MenuPanelMode(), open);
        EXPECT_EQ(menu.pauseButton->Owner().IsActive(), open);
        EXPECT_EQ(menu.blurTextureObject->IsActive(), open);
    }
}

TEST_F(Session, TheTriggerDecidesWhatATapDoesWhereThereIsOne) {
    // Without listeners the tap does nothing, since the trigger leaves the choice to them. With no
    // trigger set, the menu toggles itself.
    overlay.onTap.Clear();
    Tap(EMPTY_SPOT);
    EXPECT_FALSE(menu.MenuPanelMode());
    menu.thisEventTrigger = nullptr;
    Tap(EMPTY_SPOT);
    EXPECT_TRUE(menu.MenuPanelMode());
}

TEST_F(Session, TheMenuCoversTheSkipButtonUntilItHasBeenIdleForFiveSeconds) {
    Show(THREE_ROWS);
    TapAndSettle(EMPTY_SPOT);
    Run(3s);
    // This tap starts the five idle seconds again. 4.6 seconds later the menu is still there, and
    // at 5.8 it has gone.
    TapAndSettle("Stop");
    Run(4s);
    EXPECT_NE(Ui().HitTest(rig::CenterOf(Named("Skip"))), &Named("Skip"));
    Run(1.2s);
    EXPECT_FALSE(menu.MenuPanelMode());
    EXPECT_EQ(Ui().HitTest(rig::CenterOf(Named("Skip"))), &Named("Skip"));

    TapAndSettle(EMPTY_SPOT);
    // The menu closed on its question about stopping, and must not come back on it.
    EXPECT_TRUE(Named("Pause").IsActive()) << "It opens on its first page again";
}

TEST_F(Session, TheMenuPausesResumesAndAsksBeforeItStops) {
    std::string asked;
    overlay.onPause.Add(menu, [&] { asked += "pause "; });
    overlay.onResume.Add(menu, [&] { asked += "resume "; });
    overlay.onStop.Add(menu, [&] { asked += "stop"; });
    TapAndSettle(EMPTY_SPOT);
    // Stop only opens the question, and KeepGoing leaves it again. Nothing is reported until
    // ConfirmStop.
    for (const char* button : {"Pause", "Resume", "Stop", "KeepGoing", "Stop"}) TapAndSettle(button);
    EXPECT_EQ(asked, "pause resume ");
    TapAndSettle("ConfirmStop");
    EXPECT_EQ(asked, "pause resume stop");
}

TEST_F(Session, TheMenuBlursTheBackgroundAndNothingElse) {
    Show(THREE_ROWS);
    Run(2s);
    TapAndSettle(EMPTY_SPOT);
    // Draws the menu's blurred texture over the whole canvas, so its pixels can be read from the
    // window.
    Canvas().AddChild("Picture").Add<Image>(menu.blurTexture->sprite, Image::Fit::Stretch);
    Paint();
    for (float y = 20; y < 1920; y += 60) {
        EXPECT_EQ(device.window.PixelAt({400, y}), WHITE);
        // The edge between white and black lies midway between 505 and 575. The blur reaches these
        // points evenly, 0.85 and 0.15, but not those 140 units from the edge. Script text or its
        // dark background in the texture would spoil the pure white and black.
        EXPECT_NEAR(device.window.PixelAt({505, y}).r, 0.85, 0.05);
        EXPECT_NEAR(device.window.PixelAt({575, y}).r, 0.15, 0.05);
        EXPECT_EQ(device.window.PixelAt({680, y}), BLACK);
    }
}

TEST_F(Session, TheBannerBlinksHoldsStillAndGoes) {
    menu.connectionBroken();
    EXPECT_THAT(banner.blinkText->Text(), testing::HasSubstr("disconnected"));
    std::vector<float> alphas;
    // The alpha is read before each step, so the list starts with the banner's first frame.
    for (int frame = 0; frame < 60; ++frame, Step()) alphas.push_back(banner.canvasGroup->Alpha());
    EXPECT_LT(std::ranges::min(alphas), 0.05);
    EXPECT_GT(std::ranges::max(alphas), 0.95);
    // The 60 frames took about 1.3 seconds. The banner is therefore still held at 7.7 seconds and
    // gone at 8.2.
    Run(6.4s);
    EXPECT_EQ(banner.canvasGroup->Alpha(), 1);
    Run(0.5s);
    EXPECT_FALSE(banner.parent->IsActive());

    menu.connectionBroken();
    menu.connectionSucceed();
    EXPECT_FALSE(banner.parent->IsActive());
}

TEST_F(Session, ALaterLossGetsItsWholeBannerThoughAnEarlierOneWasHolding) {
    menu.connectionBroken();
    Run(6s);
    menu.connectionSucceed();
    menu.connectionBroken();
    // The first banner's end would have come during this wait. If it were still pending, it would
    // hide the second one early.
    Run(7s);
    EXPECT_TRUE(banner.parent->IsActive());
    Run(1.5s);
    EXPECT_FALSE(banner.parent->IsActive());
}

class SessionPlayedByTouch : public Session {
protected:
    SessionPlayedByTouch() : Session(MenuOpener::CornerButton) {}
};

TEST_F(SessionPlayedByTouch, OnlyTheCornerButtonOpensTheMenu) {
    // Nothing takes a touch here while the menu is closed, which leaves the spot to the exercise
    // beneath.
    EXPECT_EQ(Ui().HitTest(EMPTY_SPOT), nullptr);
    TapAndSettle("OpenMenu");
    EXPECT_TRUE(menu.MenuPanelMode());
    TapAndSettle(EMPTY_SPOT);
    EXPECT_FALSE(menu.MenuPanelMode());
}

}  // namespace
}  // namespace scenes
