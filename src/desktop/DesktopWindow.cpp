/*
 * Wraps the native window and drives the program from it. The main loop alternates between
 * handling window events until the next frame is due and calling the frame function, which ends
 * the loop by returning false. The other methods pass requests on to the native window, the
 * clipboard or the thumbnail painter.
 */
#include "desktop/DesktopWindow.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>

#include "desktop/NativeWindow.h"
#include "desktop/painting/Conversions.h"
#include "desktop/painting/Thumbnail.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr QSize PHONE_SIZE{450, 800};
constexpr QSize SMALLEST_SIZE{270, 480};
/// Leaves room for the title bar.
constexpr qreal SHARE_OF_SCREEN = 0.92;

QSize StartingSize(const QScreen& screen) {
    const QSize room = (screen.availableSize() * SHARE_OF_SCREEN).boundedTo(PHONE_SIZE);
    // An available area of 1366 by 768 leaves room for 450 by 707, so the window becomes 397 by
    // 707. The smallest size comes last and wins, even where it exceeds the room.
    return PHONE_SIZE.scaled(room, Qt::KeepAspectRatio).expandedTo(SMALLEST_SIZE);
}

/// Handles the waiting events even when the time has passed.
void HandleEventsUntil(Clock::time_point time) {
    QEventLoop loop;
    const auto wait = std::max(std::chrono::round<std::chrono::milliseconds>(time - Clock::now()), 0ms);
    QTimer timer;
    // Qt's default coarse timer may be off by some 5 percent of the interval, which would make the
    // frames uneven.
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout(&loop, &QEventLoop::quit);
    timer.start(wait);
    loop.exec();
}

}  // namespace

DesktopWindow::DesktopWindow(platform::EventQueue& events, std::string title)
    : native(std::make_unique<NativeWindow>(events)) {
    native->setTitle(QString::fromStdString(title));
    native->setMinimumSize(SMALLEST_SIZE);
    native->resize(StartingSize(*native->screen()));
    native->show();
}

// Defined here because deleting the native window needs its full type, which the header only
// declares.
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Run(std::function<bool(float seconds)> frame) {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (true) {
        // Counting from when the last frame was due keeps the average exact. A stall is not made up for.
        const Clock::duration period = Clock::duration(1s) / frameRate;
        // At 60 frames a second, a stall of 500 ms leaves the due time one period behind the
        // clock, not thirty, so no long burst of frames follows. The period is worked out anew
        // each round, so a new rate holds from the next frame on.
        due = std::max(due + period, Clock::now() - period);
        HandleEventsUntil(due);
        const Clock::time_point now = Clock::now();
        if (!frame(std::chrono::duration<float>(now - std::exchange(last, now)).count())) return;
    }
}

void DesktopWindow::OnFirstFrameShown(std::function<void()> shown) {
    native->onFirstFrameShown = std::move(shown);
}

platform::Vec2 DesktopWindow::Size() const {
    return FromQt(QSizeF(native->PixelSize()));
}

platform::Pixels DesktopWindow::Thumbnail(const platform::DisplayList& frame, int width) const {
    return PaintThumbnail(frame, Size(), width);
}

platform::Canvas* DesktopWindow::LiveCanvas() {
    // Null while the window is not exposed, so a caller has to check before it draws.
    return native->isExposed() ? &native->FittedCanvas() : nullptr;
}

void DesktopWindow::SetTargetFrameRate(int framesPerSecond) {
    // Keeps the rate above zero, since the main loop divides by it.
    frameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

void DesktopWindow::BeginTextInput(platform::TextInputKind kind, platform::Rect caret) {
    native->SetTextInput(NativeWindow::TextInput{kind, caret});
}

void DesktopWindow::EndTextInput() {
    native->SetTextInput(std::nullopt);
}

std::string DesktopWindow::ClipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopWindow::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace desktop
