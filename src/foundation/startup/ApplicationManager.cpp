/*
 * Times the double press of the back key and handles app-wide device settings. The first press
 * opens a window of one second, and a second press inside it quits. When the window runs out, the
 * count starts again from zero.
 */
#include "foundation/startup/ApplicationManager.h"

#include "engine/Input.h"
#include "engine/scene/Singleton.h"
#include "foundation/android/AndroidUtils.h"
#include "platform/Screen.h"

namespace foundation {

void ApplicationManager::CheckBluetoothConnection(bool connectAfterChecking) {
    if (connectAfterChecking) EnableBluetooth();
}

void ApplicationManager::EnableBluetooth() {
    try {
        AndroidUtils::EnableBluetoothAdapter();
    } catch (const platform::JavaError& error) {
        LogError("{}", error.what());
    }
}

void ApplicationManager::OnCreate() {
    KeepFirstCopy(instance, *this);
}

void ApplicationManager::OnStart() {
    Device().screen.SetNeverSleep(true);
    Scenes().sceneLoaded.Add(*this, &ApplicationManager::OnSceneLoaded);
}

void ApplicationManager::OnFrame() {
    if (Input().WasKeyPressed(Key::Back)) {
        OnBackPressed();
    } else if (isCountingDown) {
        // Unscaled time keeps the window at one real second even when game time is slowed or
        // paused.
        countdownTimer -= UnscaledFrameTime();
        if (countdownTimer < 0) CloseBackWindow();
    }
}

void ApplicationManager::OnDisable() {
    Scenes().sceneLoaded.Remove(*this);
}

void ApplicationManager::OnSceneLoaded() {
    LogDebug("SCENE CHANGED");
    // A press made in the previous scene must not count as the first of two in this one.
    clickCounter = 0;
}

void ApplicationManager::OnBackPressed() {
    isCountingDown = true;
    countdownTimer = timer;
    // A press at 0 s makes the count 1; another at 0.6 s makes it 2 and quits, while one at 1.2 s
    // finds the count cleared and is a first press again.
    if (++clickCounter < 2) return;
    CloseBackWindow();
    Quit();
}

void ApplicationManager::CloseBackWindow() {
    clickCounter = 0;
    isCountingDown = false;
}

}  // namespace foundation
