#include "desktop/QtSession.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <clocale>

#include "platform/Log.h"

namespace desktop {
namespace {

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    using platform::LogLevel;
    // Said at every start in a container, about a folder that the app does not use.
    if (message.contains("XDG_RUNTIME_DIR")) return;
    const bool isError = type == QtCriticalMsg || type == QtFatalMsg;
    const LogLevel level = isError                ? LogLevel::Error
                           : type == QtWarningMsg ? LogLevel::Warning
                                                  : LogLevel::Debug;
    platform::WriteLog(level, "Qt: " + message.toStdString());
}

}  // namespace

struct QtSession::Application {
    explicit Application(Mode mode) : argumentCount(mode == Mode::Offscreen ? 3 : 1) {}

    // Qt keeps pointers to these.
    char words[3][10] = {"maruva", "-platform", "offscreen"};
    char* arguments[4] = {words[0], words[1], words[2], nullptr};
    int argumentCount;
    QGuiApplication qt{argumentCount, arguments};
};

QtSession::QtSession(Mode mode) {
    qInstallMessageHandler(LogQtMessage);
    application = std::make_unique<Application>(mode);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt shares out even small fills among this pool, and waking more threads costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    // Qt has just adopted the user's locale, which may write numbers with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
}

QtSession::~QtSession() = default;

bool QtSession::HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace desktop
