#pragma once

#include <string>

#include "account/store/PlayerData.h"
#include "formats/TextArchive.h"
#include "platform/Files.h"

namespace account {

/// One user's `gameDB.zip`, on any thread. Failures throw `FileError` or `FormatError`.
class Database {
public:
    Database(platform::Files& files, std::string folder, std::string password);

    const std::string& Folder() const { return folder; }
    bool Exists() const { return files.Exists(Path()); }
    PlayerData Read() const;
    /// Creates the folder when it is missing. Records of an unknown kind are left out.
    void Write(const PlayerData& data) const;
    /// Keeps the file, if there is one, under a name that no other has.
    void MoveAside() const;

private:
    std::string Path() const { return folder + "/gameDB.zip"; }

    platform::Files& files;
    std::string folder;
    formats::TextArchive archive;
};

}  // namespace account
