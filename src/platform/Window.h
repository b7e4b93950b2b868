#pragma once

#include <string>

#include "platform/Canvas.h"
#include "platform/Geometry.h"
#include "platform/Pixels.h"

namespace platform {

enum class TextInputKind { Plain, Email, Number, Password };

/// The surface that the app fills, with the keyboard and the clipboard that belong to it.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    /// Null while nobody is looking; the engine then spends nothing on drawing.
    virtual Canvas* LiveCanvas() = 0;
    /// What the window would show of this frame, shrunk to `width` pixels. It works while nobody is looking.
    virtual Pixels Thumbnail(const DisplayList& frame, int width) const = 0;

    virtual void SetVerticalSync(bool enabled) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    /// Asks for a keyboard, or tells it that the caret (in pixels from the top left corner) has moved.
    virtual void BeginTextInput(TextInputKind kind, Rect caret) = 0;
    virtual void EndTextInput() = 0;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace platform
