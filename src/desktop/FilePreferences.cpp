/*
 * Keeps the preferences in a map that is filled once at construction and written out whole at each
 * change. File errors are logged and go no further.
 */
#include "desktop/FilePreferences.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Log.h"

namespace desktop {

FilePreferences::FilePreferences(platform::Files& files) : files(files) {
    try {
        if (!files.Exists(Path())) return;
        const auto stored = QJsonDocument::fromJson(QByteArray::fromStdString(files.Read(Path()))).object();
        // A value that is not a whole number reads as 0, yet its key counts as present.
        for (const QString& key : stored.keys()) values[key.toStdString()] = stored[key].toInt();
    } catch (const platform::FileError& error) {
        platform::LogWarning("The preferences were not read: {}", error.what());
    }
}

void FilePreferences::SetInt(const std::string& key, int value) {
    // Set before saving, so the value holds for this run even when the write fails.
    values[key] = value;
    QJsonObject stored;
    for (const auto& [name, number] : values) stored[QString::fromStdString(name)] = number;
    try {
        // The data folder need not exist before the first save.
        files.CreateFolder(files.DataFolder());
        files.Replace(Path(), QJsonDocument(stored).toJson().toStdString());
    } catch (const platform::FileError& error) {
        platform::LogWarning("The preferences were not saved: {}", error.what());
    }
}

}  // namespace desktop
