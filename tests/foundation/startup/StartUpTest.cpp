/*
 * Puts start-up components on a simulated stage, drives them with key presses, scene loads and
 * simulated time, and reads the outcome from the scene registry, the device or the log. The
 * fixture registers two empty scenes, First and Second, beside the scene called Stage that is
 * active at the start. Scene checks come after a Step or RunFrames, which gives a requested load
 * its frames.
 */
#include <gtest/gtest.h>

#include "foundation/startup/ApplicationManager.h"
#include "foundation/startup/ChangeSceneScript.h"
#include "foundation/startup/Initialization.h"
#include "foundation/startup/LandScapeLock.h"
#include "foundation/startup/MultitouchHandler.h"
#include "foundation/startup/PersistentSystemParent.h"
#include "foundation/startup/PreloadScene.h"
#include "foundation/startup/QuitManager.h"
#include "foundation/startup/changeSceneButton.h"
#include "support/Stage.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;
using standins::BluetoothState;

struct StartUp : testing::Test {
    StartUp() {
        for (const char* name : {"First", "Second"}) Scenes().Register(name, [](Object&) {});
    }

    // The press comes before the wait, so two calls in a row put their presses the first call's
    // wait apart.
    void PressBackAndWait(rig::Duration wait) {
        stage.PressKey(Key::Back);
        stage.Run(wait);
    }

    PreloadScene& AddPreloader(LoadMode mode) {
        auto& preloader = stage.Add<PreloadScene>([&](PreloadScene& added) {
            added.scenesToPreload = {"First", "Second"};
            added.loadMode = mode;
            added.downloadComplete = &downloadComplete;
        });
        stage.Step();
        return preloader;
    }

    // Declared before the stage, so it is destroyed after it: preloaders on the stage keep its
    // address.
    Event<> downloadComplete;
    support::Stage stage;
};

TEST_F(StartUp, OnlyASecondBackPressWithinASecondQuitsEvenWhilePaused) {
    stage.Add<ApplicationManager>();
    SetTimeScale(0);
    // Presses fall at 0, 1.1 and 2.0 s. The second comes too late and counts as a new first one,
    // so the third, 0.9 s after it, quits. With a time scale of 0 the gap must be measured in
    // unscaled time, or 1.1 s would look like none.
    PressBackAndWait(1.1s);
    PressBackAndWait(0.9s);
    EXPECT_TRUE(stage.IsRunning());
    stage.PressKey(Key::Back);
    EXPECT_FALSE(stage.IsRunning());
}

TEST_F(StartUp, ASceneLoadCancelsTheFirstBackPress) {
    stage.Add<ApplicationManager>();
    PressBackAndWait(0.1s);
    stage.Add<changeSceneButton>().changeScene("First");
    stage.Step();
    PressBackAndWait(0.1s);
    EXPECT_TRUE(stage.IsRunning());
    stage.PressKey(Key::Back);
    EXPECT_FALSE(stage.IsRunning());
}

TEST_F(StartUp, ReopeningTheStartSceneKeepsTheFirstRootAndItsManager) {
    bool isFirst = true;
    Scenes().Register("Start", [&](Object& scene) {
        Object& root = scene.AddChild("Root");
        root.Add<PersistentSystemParent>();
        // The exchange gives true to the first manager built and false to the second, so the flag
        // checked below tells which of them survived.
        root.AddChild("Manager").Add<ApplicationManager>().switches.showMoveDebugDisplay =
            std::exchange(isFirst, false);
    });
    for (int i = 0; i < 2; ++i) {
        Scenes().Load("Start");
        stage.RunFrames(2);
    }
    EXPECT_TRUE(ApplicationManager::instance->IsMoveDebugDisplayShown());
    EXPECT_EQ(Scenes().Root().FindByName("Start")->ChildCount(), 0);
    EXPECT_EQ(stage.device.window.TargetFrameRate(), 45);
    EXPECT_FALSE(stage.device.window.VerticalSync());
    EXPECT_TRUE(stage.device.phone.screen.neverSleep);
}

TEST_F(StartUp, BluetoothIsSwitchedOnWhenWantedAndAFailureIsLogged) {
    auto& manager = stage.Add<ApplicationManager>();
    auto& bluetooth = stage.device.phone.bluetooth;
    manager.CheckBluetoothConnection(false);
    EXPECT_EQ(bluetooth, BluetoothState::Off);
    manager.CheckBluetoothConnection();
    EXPECT_EQ(bluetooth, BluetoothState::On);

    bluetooth = BluetoothState::Broken;
    manager.CheckBluetoothConnection();
    EXPECT_EQ(stage.Logged("IllegalStateException"), 1);
}

TEST_F(StartUp, OnlyThePreloadedSceneThatIsAskedForOpens) {
    for (const LoadMode mode : {LoadMode::Additive, LoadMode::Single}) {
        auto& preloader = AddPreloader(mode);
        downloadComplete.Raise();
        stage.RunFrames(3);
        EXPECT_EQ(Scenes().ActiveScene(), "Stage");

        preloader.LoadScene("Second");
        stage.RunFrames(2);
        EXPECT_EQ(Scenes().ActiveScene(), "Second");
        EXPECT_FALSE(Scenes().IsLoaded("First"));
        EXPECT_EQ(Scenes().IsLoaded("Stage"), mode == LoadMode::Additive);
        // Stage can be made active again because additive mode runs first and leaves it loaded;
        // the second pass expects to start from it.
        Scenes().SetActiveScene("Stage");
    }
}

TEST_F(StartUp, ASceneThatWasNotPreloadedIsRefused) {
    auto& preloader = AddPreloader(LoadMode::Single);
    // Two refusals come before Preload, by name and by index. Three follow: an unlisted name and
    // the indices -1 and 2 on either side of the valid 0 and 1.
    preloader.LoadScene("First");
    preloader.LoadScene(0);
    preloader.Preload();
    preloader.LoadScene("Third");
    preloader.LoadScene(-1);
    preloader.LoadScene(2);
    stage.RunFrames(2);
    EXPECT_EQ(stage.Logged("was not preloaded"), 5);
    EXPECT_EQ(Scenes().ActiveScene(), "Stage");

    preloader.LoadScene(0);
    stage.Step();
    EXPECT_EQ(Scenes().ActiveScene(), "First");
}

TEST_F(StartUp, ASceneHasMultitouchOnlyWhileItIsOpen) {
    stage.Add<InputHandlers::MultitouchHandler>();
    EXPECT_FALSE(Input().IsMultitouch());
    stage.Add<InputHandlers::SetMultitouchBehaviour>();
    stage.Step();
    EXPECT_TRUE(Input().IsMultitouch());
    stage.Add<ChangeSceneScript>().LoadScene("First");
    stage.Step();
    EXPECT_FALSE(Input().IsMultitouch());
}

TEST_F(StartUp, TheScreenTurnsButNeverToLandscape) {
    using enum platform::Orientation;
    stage.Add<LandScapeLock>();
    EXPECT_EQ(stage.device.phone.screen.orientation, AutoRotation);
    EXPECT_EQ(stage.device.phone.screen.allowedRotations, (std::set{Portrait, PortraitUpsideDown}));
}

TEST_F(StartUp, TheDeviceRecordIsCreatedAtFirstAndLaterSortedWithoutItsMalformedLines) {
    const std::string path = stage.device.files.DataFolder() + "/deviceRecord";
    stage.Add<QuitManager>();
    EXPECT_EQ(stage.device.files.Read(path), "");

    stage.device.files.Replace(path, "a 0\nalone\n\nb 3\nc 4\nd -1\ne x\nf 0\n");
    stage.Relaunch();
    stage.Add<QuitManager>();
    stage.Add<Initialization>();
    // Names are grouped by their number, 0 to 3, in file order, so a and f share list 0. Left out
    // are the line without a number, the blank one, 4 and -1 as out of range, and x as no number.
    const std::vector<std::list<std::string>> expected{{"a", "f"}, {}, {}, {"b"}};
    EXPECT_EQ(*Initialization::readDeviceList, expected);
}

}  // namespace
}  // namespace foundation
