/*
 * Turns the keyring's asynchronous jobs into blocking calls, with a second storage behind them.
 * Each operation goes through `Run`, whose first real failure sends later calls straight to the
 * fallback.
 */
#include "desktop/secrets/KeyringStorage.h"

#include <QEventLoop>
#include <filesystem>

#include <qt6keychain/keychain.h>

#include "platform/Log.h"

namespace desktop {

constexpr const char* SERVICE = "Maruva";

std::optional<std::string> KeyringStorage::Read(const std::string& name) {
    if (std::optional<std::string> secret = fallback.Read(name)) return secret;
    QKeychain::ReadPasswordJob job(SERVICE);
    if (!Run(job, name)) return std::nullopt;
    return job.binaryData().toStdString();
}

void KeyringStorage::Write(const std::string& name, const std::string& secret) {
    QKeychain::WritePasswordJob job(SERVICE);
    job.setBinaryData(QByteArray::fromStdString(secret));
    // A copy left in the fallback would hide the new secret, since `Read` looks there first.
    if (Run(job, name))
        fallback.Delete(name);
    else
        fallback.Write(name, secret);
}

void KeyringStorage::Delete(const std::string& name) {
    QKeychain::DeletePasswordJob job(SERVICE);
    Run(job, name);
    fallback.Delete(name);
}

bool KeyringStorage::Run(QKeychain::Job& job, const std::string& name) {
    if (isKeyringLost) return false;
    // An absolute, normalised path gives one folder the same key from any working directory.
    const std::filesystem::path folder = std::filesystem::absolute(dataFolder).lexically_normal();
    job.setKey(QString::fromStdString(folder / name));
    // The job lives on the caller's stack, and its result is read after it finishes.
    job.setAutoDelete(false);

    // There is no time limit, since the keyring may be asking its owner for a password.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    // A missing entry is an ordinary answer, not a lost keyring.
    isKeyringLost = job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound;
    if (isKeyringLost) platform::LogDebug("The keyring cannot be used: {}", job.errorString().toStdString());
    return job.error() == QKeychain::NoError;
}

}  // namespace desktop
