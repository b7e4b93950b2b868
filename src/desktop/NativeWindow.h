#pragma once

#include <QRasterWindow>
#include <functional>
#include <optional>

#include "desktop/painting/ImageCanvas.h"
#include "platform/EventQueue.h"
#include "platform/Window.h"

class QInputMethodEvent;
class QInputMethodQueryEvent;

namespace desktop {

/// Qt's side of `DesktopWindow`: shows the canvas pixel for pixel, and turns Qt's events into the platform's.
class NativeWindow final : public QRasterWindow {
public:
    struct TextInput {
        platform::TextInputKind kind;
        platform::Rect caret;

        bool operator==(const TextInput&) const = default;
    };

    explicit NativeWindow(platform::EventQueue& events);

    QSize PixelSize() const { return size() * devicePixelRatio(); }
    /// Called once, when a frame of the app has first reached the window.
    std::function<void()> onFirstFrameShown;
    platform::Canvas& FittedCanvas();
    void SetTextInput(std::optional<TextInput> input);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    bool IsRepeat(const QKeyEvent& press) const;
    void Compose(const QInputMethodEvent& event);
    void Answer(QInputMethodQueryEvent& query) const;
    void SetPaused(bool paused);

    void Press(int contact, QPointF position);
    void Continue(int contact, platform::TouchEvent::Phase phase, QPointF position);
    void CancelTouches();

    platform::Vec2 ToPixels(QPointF position) const;
    QRectF FromPixels(const QRectF& rect) const;

    /// The mouse, or a touch point by Qt's id for it.
    struct Contact {
        int id;
        int finger;
        platform::Vec2 position;
    };

    platform::EventQueue& events;
    ImageCanvas canvas;
    std::vector<Contact> contacts;
    std::optional<TextInput> textInput;
    std::optional<quint64> lastKeyReleaseTime;
    bool isPaused = false;
};

}  // namespace desktop
