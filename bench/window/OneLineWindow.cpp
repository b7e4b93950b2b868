// The yardstick of the app's launch: a Qt window that shows one line of text, and quits as soon as that line
// is on the screen, as `maruva --quit-after-first-frame` does.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <cstdlib>

namespace {

class OneLineWindow final : public QRasterWindow {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect({}, size()), QColor(0x0E, 0x1B, 0x2C));
        painter.setPen(Qt::white);
        painter.drawText(QRect({}, size()), Qt::AlignCenter, "A few quiet minutes for your mind");
        QTimer::singleShot(0, this, [] { std::_Exit(0); });
    }
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    OneLineWindow window;
    window.resize(450, 800);
    window.show();
    return QGuiApplication::exec();
}
