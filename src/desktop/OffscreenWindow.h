#pragma once

#include <memory>
#include <optional>

#include "platform/Window.h"

namespace desktop {

class ImageCanvas;

/// A window in memory, for tests and journeys. It paints as the real one does, but only while it is live,
/// and remembers what the app asked of it. Needs a `QtSession`.
class OffscreenWindow final : public platform::Window {
public:
    explicit OffscreenWindow(platform::Vec2 size);
    ~OffscreenWindow() override;

    platform::Vec2 Size() const override;
    platform::Canvas* LiveCanvas() override { return isLive ? &Surface() : nullptr; }
    platform::Pixels Thumbnail(const platform::DisplayList& frame, int width) const override;
    void SetVerticalSync(bool enabled) override { verticalSync = enabled; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void BeginTextInput(platform::TextInputKind kind, platform::Rect) override { textInput = kind; }
    void EndTextInput() override { textInput.reset(); }
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }

    void SetLive(bool live) { isLive = live; }
    void Resize(platform::Vec2 size);
    /// The canvas, live or not.
    platform::Canvas& Surface();
    /// The next frame is painted in full.
    void Invalidate();

    /// Throws `platform::FileError` when it cannot.
    void SavePng(const std::string& path);
    /// Transparent outside the window.
    platform::Color PixelAt(platform::Vec2 position) const;
    /// How many frames needed any painting.
    int PaintedFrames() const;

    bool VerticalSync() const { return verticalSync; }
    int TargetFrameRate() const { return targetFrameRate; }
    /// The keyboard that is up, if any.
    std::optional<platform::TextInputKind> TextInput() const { return textInput; }

private:
    std::unique_ptr<ImageCanvas> canvas;
    bool isLive = false;
    bool verticalSync = true;
    int targetFrameRate = 60;
    std::optional<platform::TextInputKind> textInput;
    std::string clipboard;
};

}  // namespace desktop
