/*
 * Runs journey scripts against small sample apps built in code and compares the outcome, as text,
 * with what is expected. Play writes a script to the temporary folder, hands it to RunJourney with
 * a launcher, and turns the thrown failure into a string. The launchers register a scene whose
 * buttons each provoke one situation that the runner must handle or report. Script, settings and
 * output share one folder, so the tests can also look at the logs, shots and recordings a run
 * leaves behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/DiskFiles.h"
#include "engine/Prelude.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Mask.h"
#include "formats/Text.h"
#include "foundation/localisation/TextHandler.h"
#include "journey/Runner.h"
#include "platform/Http.h"
#include "support/Sounds.h"
#include "support/TemporaryFolder.h"

namespace journey {
namespace {

using namespace engine;
using testing::HasSubstr;

/// A button of that name and text. Those of one parent stand below each other.
Button& AddButton(Object& parent, const std::string& name, std::function<void()> action = {}) {
    // Counted before the new child is added, so the first button stands at 0, the second at -40
    // and so on. Children that are no buttons take up a place too.
    const float y = -40.0f * parent.ChildCount();
    Object& object = parent.AddChild(name);
    object.Transform().Place(anchor::TOP_LEFT, {200, 40}, {0, y});
    object.AddChild("Text").Add<Label>().SetText(name);
    Button& button = object.Add<Button>();
    // The log line comes before the action, so a click is on record even when its action throws or
    // quits. The name is captured by value because the handler outlives this call.
    button.onClick.Add(button, [name, action] {
        LogDebug("Clicked {}", name);
        if (action) action();
    });
    return button;
}

// Twenty rows of 40 fill the content's 800 exactly, while the masked list is 120 high and shows
// about three at a time. Rows further down must be scrolled to.
void AddList(Object& page) {
    Object& list = page.AddChild("List");
    list.Transform().DockBottom(120);
    list.Add<Mask>();
    Object& content = list.AddChild("Content");
    content.Transform().DockTop(800);
    for (int i = 0; i < 20; ++i) AddButton(content, fmt::format("Row{}", i));
    // Moved far below the content's 800, where no scrolling can bring it into view. The script
    // "tap Beyond" relies on that.
    AddButton(content, "Beyond").Transform().SetY(-2000);
    list.Add<ScrollView>().content = content.Transform();
}

void AddField(Object& field) {
    field.Transform().Place(anchor::TOP_RIGHT, {200, 40});
    field.Add<InputField>().textLabel = field.AddChild("Text").Add<Label>();
}

// Lays a blocker over the canvas with a "Plain" button of its own. A script that then says "Plain"
// can mean this one, while "Page/Plain" still names the one beneath. The color's alpha decides
// whether what lies beneath still counts as visible.
void AddCover(Object& canvas, Color color) {
    Object& cover = canvas.AddChild("Cover");
    cover.Add<Box>(BoxStyle{.color = color});
    cover.Add<InputBlocker>();
    AddButton(cover, "Plain");
}

void BuildPage(Object& page) {
    Object* canvas = page.Parent();
    // The label of the first button is what the later actions rewrite, to put faulty text on the
    // screen.
    Label* label = AddButton(page, "Plain").Owner().FindBelow<Label>();
    AddButton(page, "Twin");
    // The second button of the same name is on purpose: "tap Twin" must be refused as ambiguous.
    AddButton(page, "Twin");
    AddButton(page, "Off").interactable = false;
    AddButton(page, "Faded").Owner().Add<AlphaGroup>().SetAlpha(0);
    // Half transparent, so the page still shows through but can't be tapped. "Leave" uses the
    // opaque color and hides the page altogether.
    AddButton(page, "Dim", [canvas] { AddCover(*canvas, BLACK.WithAlpha(0.5f)); });
    AddButton(page, "Leave", [canvas] { AddCover(*canvas, BLACK); });
    AddButton(page, "Key", [label] { label->SetText("Press Btn_Ok"); });
    AddButton(page, "Long", [label] { label->SetText(std::string(80, 'm')); });
    // A private-use code point, for which the test expects the font to have no glyph.
    AddButton(page, "Odd", [label] { label->SetText("\U0010FFFD"); });
    AddButton(page, "Throw", [] { throw std::runtime_error("boom"); });
    AddButton(page, "Quit", [] { Quit(); });
    // Puts a button over the page once, and notes when it was last asked for.
    AddButton(page, "Reveal", [canvas, revealedAt = std::make_shared<double>()] {
        *revealedAt = Time().realTime;
        // A second tap leaves the button alone and merely renews the time, which sits behind a
        // shared pointer so that both handlers see the same value. "Late" therefore measures from
        // the latest tap on "Reveal".
        if (canvas->FindByName("Late")) return;
        AddButton(*canvas, "Late",
                  [revealedAt] { LogDebug("Late {:.3f} after", Time().realTime - *revealedAt); });
    });
    // The handler keeps the exchange so that the request outlives the click. The shared pointer is
    // there because std::function needs a handler that can be copied. The address is a local port
    // where no reply is expected, which the request log records as status 0.
    AddButton(page, "Post", [exchange = std::shared_ptr<platform::HttpExchange>()]() mutable {
        exchange = Device().http.Send({"POST", "http://127.0.0.1:1/api/login", {{"Key", "1"}}, "{}"});
    });
    AddList(page);
    page.AddChild("Field", AddField);
}

void LaunchSample(const platform::BuildSettings&) {
    // The texts are loaded before the scene is built, since its labels are filled while it is
    // being built.
    foundation::TextHandler::Load();
    Scenes().Register("Sample", [](Object& scene) {
        scene.Add<UiCanvas>();
        scene.AddChild("Page", BuildPage);
    });
    Scenes().Launch("Sample");
}

/// Each tap on Play adds a beat of 6 Hz under two louder notes. Fourfold adds four of them at once: voices
/// that start in one frame start on one sample and add up, wherever the tap falls. Those of separate taps
/// each start on the mix's next block, so how loud they are together hangs on their phases.
void LaunchTones(const platform::BuildSettings&) {
    struct Tones : Component {
        void Play() {
            // The only tone that differs between the ears: 206 - 200 gives the beat of 6 Hz. The
            // other two are equal on both sides and five times as loud, so the detector has to
            // find the beat beneath them.
            Add(200, 206, 0.2f);
            Add(225, 225, 1);
            Add(330, 330, 1);
        }

        void Add(double leftHz, double rightHz, float volume) {
            // The component owns the sources, so they outlast the click, and a further Play adds
            // to those already there instead of replacing them.
            sources.push_back(Device().sound.MakeSource());
            sources.back()->SetClip(support::ToneClip("tone", 4, leftHz, rightHz));
            sources.back()->SetVolume(volume);
            sources.back()->Play();
        }

        std::vector<std::unique_ptr<platform::AudioSource>> sources;
    };
    foundation::TextHandler::Load();
    Scenes().Register("Tones", [](Object& scene) {
        scene.Add<UiCanvas>();
        Tones& tones = scene.Add<Tones>();
        AddButton(scene, "Play", [&tones] { tones.Play(); });
        AddButton(scene, "Fourfold", [&tones] {
            for (int i = 0; i < 4; ++i) tones.Play();
        });
    });
    Scenes().Launch("Tones");
}

// The folder belongs to the fixture, so several calls of Play in one test share it. Files left by
// one run are there when the next one starts.
class Runner : public testing::Test, public support::TemporaryFolder {
protected:
    /// The failure's message, or "passed". Semicolons stand for line breaks.
    std::string Play(const std::string& script, const Launcher& launcher = LaunchSample) {
        files.Replace(options.script, formats::ReplaceAll(script, "; ", "\n"));
        try {
            RunJourney(options, launcher);
            return "passed";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    desktop::DiskFiles files{Folder(), Folder()};
    // The output goes to the folder that also holds the script, which is why the tests find
    // app.log, http.jsonl, sound.wav and the shots directly under Folder().
    RunOptions options{.script = Folder() + "/a.journey", .outFolder = Folder(), .size = "405x720"};
};

TEST_F(Runner, PassesWhatAPersonCouldDo) {
    // Some scripts pass only through a subtle rule. After "restart", a click logged earlier no
    // longer counts. "tap Row19" works although the row is out of sight, because a tap scrolls to
    // its target. "Btn_Ok" typed into a field is accepted, whereas the same text on a label, as
    // after "tap Key", fails the journey.
    for (const char* script : {
             "tap Sample/Plain  # a comment; expect-log \"Clicked Plain\"; restart; expect-no-log Clicked",
             "tap \"Plain\"; tap @PLAIN; expect-text Plain \"Plain\"; expect-disabled Off; expect-no Faded",
             "expect-no Row19; tap Row19; expect-log \"Clicked Row19\"; hold Row0 1; expect-log \"Clicked "
             "Row0\"",
             "drag List 0 80; wait 1; expect Row3; expect-no Row0; expect-no Row6; swipe List up; expect "
             "Row12",
             "tap Field; type Btn_Oks; key backspace; expect-text Field Btn_Ok; expect-text-has Field Ok",
             "tap Dim; expect Page/Plain; tap Plain",
             "tap Leave; expect-no Page",
             "tap Quit; expect-quit; launch; expect-scene Sample",
         }) {
        EXPECT_EQ(Play(std::string("launch; ") + script), "passed");
    }
}

TEST_F(Runner, FailsWithTheLineAndTheReasonAndLeavesAShot) {
    // Each reason is matched as a part of the message, and the first case also pins down its form:
    // file and line, the step as written, then the cause. Paths run from parent to child, so
    // "Page/Sample" finds nothing though both names exist. "tap Key", "tap Long" and "tap Odd" do
    // reach their button and fail for what the label shows afterwards.
    const std::pair<std::string, std::string> cases[] = {
        {"tap Dim; tap Page/Plain",
         "a.journey:3: tap Page/Plain: Sample/Page/Plain is covered by Sample/Cover"},
        {"tap Leave; expect Off", "Sample/Page/Off is covered"},
        {"tap Faded", "Sample/Page/Faded is hidden"},
        {"tap \"Off\"", "Sample/Page/Off is disabled"},
        {"tap Twin", "ambiguous"},
        {"tap Beyond", "Beyond is out of view"},
        {"tap Page/Sample", "there is no Page/Sample"},
        {"tap Key", "shows a raw message key"},
        {"tap Long", "is cut off"},
        {"tap Odd", "lacks glyphs"},
        {"tap Throw", "an exception escaped: boom"},
        {"expect-no Plain", "is visible"},
        {"expect-text Plain \"plain\"", "shows \"Plain\""},
        {"expect-font Plain Inter", "is set in"},
        {"type hello", "no field has the keyboard"},
        {"expect-quit", "still running"},
        {"expect-file language.dat", "no such file"},
        {"tap Post; network expect POST login 2", "there were 1"},
        {"tap Post; network expect-no POST login", "there were 1"},
        {"network expect POST login", "there were 0"},
        {"phone expect-dialogs CAMERA", "the dialogs were []"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(Play("launch; " + script), HasSubstr(reason));
        EXPECT_TRUE(files.Exists(Folder() + "/shots/failure.png")) << script;
    }
}

// The 0.35 seconds count from the moment the target came into reach, so the wait of 0.2 is part of
// them. The finger lands at 0.35 and lifts about 0.022 later, one frame at 45 a second, which
// makes 0.372. On the second round "Late" has long been in reach, so there is nothing to wait for
// and just two frames pass: 0.044.
TEST_F(Runner, HurriesEachTapToTheMomentItsTargetHasBeenInReachSoLong) {
    // A button clicks as the finger lifts, a frame after it lands.
    EXPECT_EQ(Play("launch; hurry 0.35; tap Reveal; wait 0.2; tap Late; expect-log \"Late 0.372 after\"; "
                   "tap Reveal; tap Late; expect-log \"Late 0.044 after\""),
              "passed");
    // With hurrying off again, the tap must not fall on the hurried moment.
    EXPECT_EQ(Play("launch; hurry 0.35; hurry off; tap Reveal; tap Late; expect-no-log \"Late 0.372\""),
              "passed");
}

TEST_F(Runner, KeepsTheRequestsEvenOfAFailedJourney) {
    // The two network checks pass first, so the failure comes from the last tap, after the request
    // was made.
    EXPECT_THAT(Play("launch; tap Post; network expect POST login 1; network expect-no GET login; tap Throw"),
                HasSubstr("boom"));
    // One JSON object a line. The path is kept without its host, and the status is 0 because no
    // reply came.
    EXPECT_EQ(files.Read(Folder() + "/http.jsonl"),
              R"({"method":"POST","path":"/api/login","headers":{"Key":"1"},"body":"{}","status":0})"
              "\n");
}

// The first script has no "launch": server steps work without a running app, unlike taps and
// waits. The account it creates is gone in the next run, since every Play starts with a new
// server.
TEST_F(Runner, SteersAServerThatStartsEmpty) {
    EXPECT_EQ(
        Play("server account a@b.example password Ann; server expect-detail a@b.example name Ann; "
             "server expect-sessions a@b.example 0; server answer * 500 {} 2; server cut api/login after"),
        "passed");
    EXPECT_THAT(Play("launch; server expect-account a@b.example"), HasSubstr("there is none"));
    EXPECT_THAT(Play("launch; server type-mailed-password"), HasSubstr("no temporary password"));
}

TEST_F(Runner, ListensToTheMix) {
    // The peaks show how voices add up. Four sets started in one frame reach 2.2, so a single set
    // reaches about 0.55, which "0.5" matches as the start of the number. Asking for a beat of 8
    // must fail and name the two tones found, 200 and 206, whose difference is 6.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 1; sound expect 1", "it was silent"},
        {"wait 1; sound expect-beat 0 1", "there is no tone"},
        {"wait 1; sound expect-silence 2", "only 1.00 seconds"},
        {"sound stop; sound expect-no-clipping", "not being recorded"},
        {"tap Play; wait 1; sound expect-silence 1", "the peak was 0.5"},
        {"tap Play; wait 3; sound expect-beat 8 3", "200.0 Hz on the left and 206.0 Hz on the right"},
        {"tap Fourfold; wait 1; sound expect-no-clipping", "the peak was 2.2"},
        {"tap Play; wait 3; sound expect 1; sound expect-beat 6 3; wait 3; sound expect-silence 1; "
         "sound expect-no-clipping",
         "passed"},
    };
    // The passing script has to stay last, because every run writes sound.wav anew and the check
    // below reads the final one. At 44100 frames of 4 bytes a second, its 6 seconds of waits alone
    // are 1,058,400 bytes.
    for (const auto& [script, outcome] : cases)
        EXPECT_THAT(Play("launch; sound record; " + script, LaunchTones), HasSubstr(outcome));
    // The last script's waits, and its tap's wait for Play to have been in reach a moment after the launch.
    EXPECT_NEAR(files.Read(Folder() + "/sound.wav").size() / (44100.0 * 4), 6 + Reach::SETTLING_SECONDS, 0.2);
}

TEST_F(Runner, NeedsARunningApp) {
    EXPECT_THAT(Play("tap Plain"), HasSubstr("has not been launched"));
    EXPECT_THAT(Play("wait 1"), HasSubstr("has not been launched"));
    // Even a negative expectation fails once the app is gone. It would otherwise pass for the
    // wrong reason, as nothing is visible then.
    EXPECT_THAT(Play("launch; tap Quit; expect-no Plain"), HasSubstr("has quit"));
}

TEST_F(Runner, RefusesABadLineBeforeItStarts) {
    // The fault is on the second line of the included file, so the message must name that file and
    // line and not the "include" in the script.
    files.Replace(Folder() + "/step.journey", "back\nback twice");
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "a.journey:2: jump: unknown verb"},
        {"phone", "unknown verb"},
        {"tap", "the usage is: tap TARGET"},
        {"wait soon", "soon is not a number"},
        {"phone bluetooth blue", "blue is not one of on|off|broken"},
        {"resize 5", "not a size"},
        {"tap \"Plain", "a quote is not closed"},
        {"include step.journey", "step.journey:2: back twice: the usage is: back"},
        {"include a.journey", "includes itself"},
        {"include none.journey", "none.journey"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(Play("launch; " + line), HasSubstr(reason));
    // Every script above begins with a valid "launch". The missing log shows that the whole
    // script, includes and all, is checked before its first line runs.
    EXPECT_FALSE(files.Exists(Folder() + "/app.log"));
}

TEST_F(Runner, TakesTheSettingsBesideTheScriptUnlessOthersAreGiven) {
    bool hasShortSessions = false;
    // Wraps the sample launcher to note one setting on its way to the app, then starts it as
    // usual.
    const Launcher noting = [&](const platform::BuildSettings& settings) {
        hasShortSessions = settings.developer.add1MinListenTestTimer;
        LaunchSample(settings);
    };
    // Found by its name: a.toml goes with a.journey. No option mentions it.
    files.Replace(Folder() + "/a.toml", "[developer]\nadd_1_min_listen_test_timer = true\n");
    EXPECT_EQ(Play("launch", noting), "passed");
    EXPECT_TRUE(hasShortSessions);

    files.Replace(Folder() + "/other.toml", "[developer]\nadd_1_min_listen_test_timer = false\n");
    // The options belong to the fixture and last from one Play to the next, hence the reset
    // further down.
    options.settingsFile = Folder() + "/other.toml";
    EXPECT_EQ(Play("launch", noting), "passed");
    EXPECT_FALSE(hasShortSessions);

    // An unknown key in a.toml makes the run fail and shows that, after the reset, the file beside
    // the script is read again.
    files.Replace(Folder() + "/a.toml", "[developer]\nshort_sessions = true\n");
    options.settingsFile.reset();
    EXPECT_THAT(Play("launch", noting), HasSubstr("short_sessions"));
}

TEST_F(Runner, StartsInTheChosenLanguageAndOtherwiseWithNoData) {
    options.language = "DE";
    EXPECT_EQ(Play("launch; expect-log \"Loaded Language: DE\""), "passed");
    options.language = "XX";
    EXPECT_THAT(Play("launch"), HasSubstr("XX is not a language"));
    // Without this, the unknown language would fail the next run too.
    options.language.reset();
    // A leftover in the data folder must be gone after the launch, as a journey starts like a
    // fresh installation.
    files.Replace(Folder() + "/data/old.dat", "");
    EXPECT_EQ(Play("launch; expect-no-file old.dat"), "passed");
}

}  // namespace
}  // namespace journey
