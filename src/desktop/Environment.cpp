/*
 * Answers questions about the machine and the user's session from Qt, the environment and `/proc`.
 * Nothing is cached, so each call reads its source again.
 */
#include "desktop/Environment.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QStandardPaths>
#include <QSysInfo>
#include <filesystem>

namespace desktop {
namespace {

// The first variable that is not empty wins: with LC_ALL="" and LANG="de_DE.UTF-8" the result is
// German.
QLocale MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return QLocale(qEnvironmentVariable(variable));
    }
    return QLocale::c();
}

}  // namespace

std::string ExecutableFolder() {
    // Throws `std::filesystem::filesystem_error` when the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/maruva";
}

std::string StorageKeyFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/maruva/storage.key";
}

std::string MachineIdentifier() {
    const QByteArray traits = "maruva/" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    // Half of the 32-byte hash is kept, and 16 bytes make 32 digits. A new host name gives a new
    // identifier.
    return QCryptographicHash::hash(traits, QCryptographicHash::Sha256).left(16).toHex().toStdString();
}

std::string MachineName() {
    return QSysInfo::machineHostName().toStdString();
}

std::string SystemName() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string SystemLanguage() {
    const QLocale locale = MessageLocale();
    if (locale.language() == QLocale::C) return "en-US";
    QStringList parts = locale.name().split('_');
    // Chinese needs its script: "zh_TW" splits into "zh" and "TW", and "Hant" goes between them.
    if (locale.language() == QLocale::Chinese) parts.insert(1, QLocale::scriptToCode(locale.script()));
    return parts.join('-').toStdString();
}

}  // namespace desktop
