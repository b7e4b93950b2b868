/*
 * Turns Qt's window events into events on the shared queue and paints the canvas image into the
 * window. Mouse and touch share one list of held contacts: `Press` adds to it, `Continue` moves or
 * ends a contact, and `CancelTouches` empties it. Keys are posted as keys, as text or as both, and
 * input methods are answered from `textInput`. The app counts in screen pixels and Qt in
 * device-independent units, so `ToPixels` and `FromPixels` convert between them.
 */
#include "desktop/NativeWindow.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "desktop/painting/Conversions.h"

namespace desktop {
namespace {

using platform::Key;
using Phase = platform::TouchEvent::Phase;

/// Qt's ids for touch points are never negative.
constexpr int MOUSE = -1;

constexpr std::pair<QKeySequence::StandardKey, Key> SHORTCUTS[] = {
    {QKeySequence::SelectAll, Key::SelectAll},
    {QKeySequence::Copy, Key::Copy},
    {QKeySequence::Cut, Key::Cut},
    {QKeySequence::Paste, Key::Paste},
};

// Qt reports Shift+Tab as `Key_Backtab`. It becomes `Tab` too, and the event's shift flag tells
// the two apart.
constexpr std::pair<Qt::Key, Key> KEYS[] = {
    {Qt::Key_Escape, Key::Back},         {Qt::Key_Back, Key::Back},     {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},         {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Delete, Key::Delete}, {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},         {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
};

// Shortcuts are tried first because they depend on modifiers, which the second table ignores.
std::optional<Key> KeyOf(const QKeyEvent& event) {
    for (const auto& [shortcut, key] : SHORTCUTS) {
        if (event.matches(shortcut)) return key;
    }
    for (const auto& [code, key] : KEYS) {
        if (event.key() == code) return key;
    }
    return std::nullopt;
}

/// The letters that developers' shortcuts use.
std::optional<Key> ShortcutLetterOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_U: return Key::U;
        case Qt::Key_Y: return Key::Y;
        case Qt::Key_Z: return Key::Z;
        default: return std::nullopt;
    }
}

// Escape and its like carry a control character as their text, which must not be typed.
bool TypesText(const QKeyEvent& event) {
    const bool isCommand =
        event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !isCommand && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

Qt::InputMethodHints HintsFor(platform::TextInputKind kind) {
    switch (kind) {
        case platform::TextInputKind::Email: return Qt::ImhEmailCharactersOnly;
        case platform::TextInputKind::Number: return Qt::ImhDigitsOnly;
        case platform::TextInputKind::Password:
            return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
        case platform::TextInputKind::Plain: break;
    }
    return Qt::ImhNone;
}

}  // namespace

NativeWindow::NativeWindow(platform::EventQueue& events) : events(events) {
    // Rounds outwards so that no painted pixel is missed: at a ratio of 1.5, pixels 10 to 20 are
    // units 6.67 to 13.33, and 6 to 14 is updated.
    canvas.onPainted = [this](const QRect& area) { update(FromPixels(area).toAlignedRect()); };
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
}

platform::Canvas& NativeWindow::FittedCanvas() {
    // The canvas takes the window's size here and not on a resize event, so until the next call
    // `paintEvent` may find an image of the old size.
    canvas.Resize(PixelSize());
    return canvas;
}

void NativeWindow::SetTextInput(std::optional<TextInput> input) {
    // The caret is part of the comparison, so a caret that moves in the same field still updates
    // the input method.
    if (input == textInput) return;
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    if (!input) inputMethod.reset();
    // Must be set before `update`, which makes the input method ask again and get its answers from
    // this field.
    textInput = input;
    inputMethod.update(Qt::ImEnabled | Qt::ImHints | Qt::ImCursorRectangle);
    inputMethod.setVisible(input.has_value());
}

bool NativeWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            events.Post(platform::CloseEvent{});
            // Ignoring the event keeps the window open, so the app decides what follows.
            event->ignore();
            return true;
        case QEvent::InputMethod: Compose(*static_cast<QInputMethodEvent*>(event)); return true;
        case QEvent::InputMethodQuery: Answer(*static_cast<QInputMethodQueryEvent*>(event)); return true;
        case QEvent::TouchCancel:
        case QEvent::UngrabMouse: CancelTouches(); return true;
        default: return QRasterWindow::event(event);
    }
}

void NativeWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = canvas.Image();
    // Before the first frame there is no image. This returns early, so black does not count as the
    // first frame shown.
    if (image.isNull()) return painter.fillRect(QRect({}, size()), Qt::black);
    // While the window is being resized, the last frame is stretched until the next one comes.
    if (image.size() != PixelSize()) return painter.drawImage(QRect({}, size()), image);
    // Undoes the painter's own scaling, so one image pixel covers one screen pixel. At a ratio of
    // 2, an 800x600 window shows a 1600x1200 image.
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    painter.drawImage(0, 0, image);
    // The picture reaches the screen when this event has ended.
    if (onFirstFrameShown) QTimer::singleShot(0, this, std::exchange(onFirstFrameShown, {}));
}

void NativeWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Press(MOUSE, event->position());
}

void NativeWindow::mouseMoveEvent(QMouseEvent* event) {
    // The button is up without a release when another program took the pointer in between.
    Continue(MOUSE, event->buttons().testFlag(Qt::LeftButton) ? Phase::Moved : Phase::Cancelled,
             event->position());
}

void NativeWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Continue(MOUSE, Phase::Ended, event->position());
}

void NativeWindow::touchEvent(QTouchEvent* event) {
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed) Press(point.id(), point.position());
        if (point.state() == QEventPoint::Updated) Continue(point.id(), Phase::Moved, point.position());
        if (point.state() == QEventPoint::Released) Continue(point.id(), Phase::Ended, point.position());
    }
    // Qt makes mouse events out of touches that nobody accepts, and the finger would then press
    // twice.
    event->accept();
}

void NativeWindow::wheelEvent(QWheelEvent* event) {
    // One notch of a common wheel is 120, so a delta of 240 gives 2 and a touchpad's 30 gives
    // 0.25.
    const QPointF notches = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    events.Post(platform::WheelEvent{ToPixels(event->position()), FromQt(notches)});
}

void NativeWindow::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<Key> key = KeyOf(*event)) {
        // Holding the key posts `Back` once, while the other keys in the tables repeat.
        if (key == Key::Back && IsRepeat(*event)) return;
        events.Post(platform::KeyEvent{*key, event->modifiers().testFlag(Qt::ShiftModifier)});
    } else if (TypesText(*event)) {
        // The letter is posted as a key and then as text. When it is held, only the text repeats.
        if (const std::optional<Key> letter = ShortcutLetterOf(*event); letter && !IsRepeat(*event))
            events.Post(platform::KeyEvent{*letter});
        events.Post(platform::TextEvent{event->text().toStdString()});
    }
}

void NativeWindow::keyReleaseEvent(QKeyEvent* event) {
    lastKeyReleaseTime = event->timestamp();
}

// Until a key has been released the optional is empty, and an empty optional equals no timestamp.
bool NativeWindow::IsRepeat(const QKeyEvent& press) const {
    // X11 repeats a key as a release and a press at one instant, and Qt does not always see the pair.
    return press.isAutoRepeat() || press.timestamp() == lastKeyReleaseTime;
}

void NativeWindow::focusInEvent(QFocusEvent*) {
    events.Post(platform::FocusEvent{true});
}

void NativeWindow::focusOutEvent(QFocusEvent*) {
    // The cancelled touches are queued ahead of the loss of focus.
    CancelTouches();
    events.Post(platform::FocusEvent{false});
}

// Committed text goes out before the composition that follows it. A commit alone posts no
// composition, while an event with neither posts an empty one, which tells the app that the
// composition is gone.
void NativeWindow::Compose(const QInputMethodEvent& event) {
    const bool commits = !event.commitString().isEmpty();
    if (commits) events.Post(platform::TextEvent{event.commitString().toStdString()});
    if (!commits || !event.preeditString().isEmpty()) {
        events.Post(platform::CompositionEvent{event.preeditString().toStdString()});
    }
}

void NativeWindow::Answer(QInputMethodQueryEvent& query) const {
    query.setValue(Qt::ImEnabled, textInput.has_value());
    if (!textInput) return;
    query.setValue(Qt::ImHints, HintsFor(textInput->kind).toInt());
    // One pixel is added to the width, so a caret of zero width still gives a rectangle that is
    // not empty.
    query.setValue(Qt::ImCursorRectangle, FromPixels(ToQt(textInput->caret).adjusted(0, 0, 1, 0)));
}

void NativeWindow::SetPaused(bool paused) {
    // Posts only on a real change: going from normal to maximized leaves the flag false and posts
    // nothing.
    if (std::exchange(isPaused, paused) != paused) events.Post(platform::PauseEvent{paused});
}

void NativeWindow::Press(int contact, QPointF position) {
    // If the contact is still held because its release never came, the old touch is cancelled
    // first. Otherwise this does nothing.
    Continue(contact, Phase::Cancelled, position);
    // Takes the lowest free number: while 0 and 2 are held, the next finger is 1.
    int finger = 0;
    while (std::ranges::count(contacts, finger, &Contact::finger) > 0) ++finger;
    contacts.push_back({contact, finger, ToPixels(position)});
    events.Post(platform::TouchEvent{Phase::Began, ToPixels(position), finger});
}

void NativeWindow::Continue(int contact, Phase phase, QPointF position) {
    const auto held = std::ranges::find(contacts, contact, &Contact::id);
    // Drops mouse moves without a press, and whatever Qt still sends for a contact that was
    // cancelled.
    if (held == contacts.end()) return;
    // Kept for `CancelTouches`, which has no position of its own to report.
    held->position = ToPixels(position);
    events.Post(platform::TouchEvent{phase, held->position, held->finger});
    // Comes last, since `held` points into the list.
    if (phase != Phase::Moved) contacts.erase(held);
}

void NativeWindow::CancelTouches() {
    for (const Contact& contact : std::exchange(contacts, {})) {
        events.Post(platform::TouchEvent{Phase::Cancelled, contact.position, contact.finger});
    }
}

platform::Vec2 NativeWindow::ToPixels(QPointF position) const {
    return FromQt(position * devicePixelRatio());
}

QRectF NativeWindow::FromPixels(const QRectF& rect) const {
    return {rect.topLeft() / devicePixelRatio(), rect.size() / devicePixelRatio()};
}

}  // namespace desktop
