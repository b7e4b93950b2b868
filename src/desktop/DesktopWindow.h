#pragma once

#include <functional>
#include <memory>

#include "platform/EventQueue.h"
#include "platform/Window.h"

namespace desktop {

class NativeWindow;

/// The phone-shaped window on the desktop. It posts what the user does to the queue, and its `Run` is the
/// program's main loop. Needs a windowed `QtSession`.
class DesktopWindow final : public platform::Window {
public:
    DesktopWindow(platform::EventQueue& events, std::string title);
    ~DesktopWindow() override;

    /// Calls `frame` at the target rate, with the time since its last call, until it returns false.
    void Run(std::function<bool(float seconds)> frame);
    /// Called once, when the app's first frame is on the screen.
    void OnFirstFrameShown(std::function<void()> shown);

    platform::Vec2 Size() const override;
    platform::Canvas* LiveCanvas() override;
    platform::Pixels Thumbnail(const platform::DisplayList& frame, int width) const override;
    /// When a raster window reaches the screen is up to the desktop's compositor.
    void SetVerticalSync(bool) override {}
    void SetTargetFrameRate(int framesPerSecond) override;
    void BeginTextInput(platform::TextInputKind kind, platform::Rect caret) override;
    void EndTextInput() override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

private:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    std::unique_ptr<NativeWindow> native;
    int frameRate = DEFAULT_FRAME_RATE;
};

}  // namespace desktop
