/*
 * Holds the record set of the current user in memory and has it written to that user's database on
 * a save thread. The profile's e-mail address names the folder, so it must be set before anything
 * is loaded or saved. A save first claims the folder: a database that this launch has not loaded
 * is merged in or moved aside before it is overwritten. Reads, checks and deletions first wait for
 * posted writes, so that they never meet a half-finished one. The set itself belongs to the main
 * thread; the save thread gets a copy unless the main thread waits.
 */
#include "account/store/SaveLoadManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "account/Prelude.h"
#include "account/store/Database.h"
#include "account/store/SaveThread.h"
#include "account/store/UserFolder.h"
#include "engine/PerLaunch.h"
#include "platform/DeviceFacts.h"

namespace account {
namespace {

struct Store {
    std::string Path;
    std::string password;
    SaveLoadManager::ProfileLink profile;
    std::shared_ptr<PlayerData> currentPlayerData = std::make_shared<PlayerData>();
    /// The folder whose database may be overwritten, because this launch has read it or found none.
    std::string claimedFolder;
    // Empty before Start and after Stop; a save is then refused with a log entry.
    std::optional<SaveThread> saveThread;
};

PerLaunch<Store> store;

ExerciseRecords& Records() {
    return store->currentPlayerData->exerciseRecord;
}

bool IsPending(const std::shared_ptr<ExerciseRecord>& record) {
    return record->uploadStatus == UploadStatus::Pending;
}

void WaitForWrites() {
    if (store->saveThread) store->saveThread->Wait();
}

// Built afresh for each use, because the folder changes with the profile's address. Nothing
// without an address or before Start.
std::optional<Database> UserDatabase() {
    std::string folder = SaveLoadManager::GetUserFolder();
    if (folder.empty()) return std::nullopt;
    return Database(Device().files, std::move(folder), store->password);
}

/// Shares nothing with the set, which the main thread is then free to change.
PlayerData Snapshot(PlayerData data) {
    // The set arrives by value, but its pointers still lead to the shared records, so each record
    // is copied as well, by its real class to keep the derived fields.
    for (auto& record : data.exerciseRecord) {
        if (const auto* classic = dynamic_cast<ClassicExerciseRecord*>(record.get())) {
            record = std::make_shared<ClassicExerciseRecord>(*classic);
        } else if (const auto* tracked = dynamic_cast<BrainTrackerExerciseRecord*>(record.get())) {
            record = std::make_shared<BrainTrackerExerciseRecord>(*tracked);
        } else {
            // The database leaves null entries out when it writes.
            record = nullptr;
        }
    }
    return data;
}

bool HoldsSession(const ExerciseRecord& session) {
    return std::ranges::any_of(Records(), [&](const auto& held) {
        return held->startTime == session.startTime && held->endTime == session.endTime;
    });
}

void AdoptPending(ExerciseRecords stored) {
    // Uploaded records are dropped here, and so are sessions that the set already holds, which
    // would otherwise appear twice.
    std::erase_if(stored, [](const auto& record) { return !IsPending(record) || HoldsSession(*record); });
    // Put in front, because the set runs from oldest to newest and these come from an earlier
    // save.
    Records().insert(Records().begin(), stored.begin(), stored.end());
}

/// An address can pass to a new account, which must not inherit the records of the one before.
PlayerData ReadOwn(const Database& database) {
    PlayerData stored = database.Read();
    const int owner = stored.userProfile.userID;
    const int user = store->currentPlayerData->userProfile.userID;
    // An id of 0 means unknown and fits everyone. Stored 7 against current 9 is refused; 7 against
    // 0, or 0 against 9, is accepted.
    if (owner != 0 && user != 0 && owner != user) throw std::runtime_error("It belongs to another account");
    return stored;
}

/// Keeps a database that cannot be taken over under another name. False when that fails.
bool MoveAside(const Database& database) {
    try {
        database.MoveAside();
        return true;
    } catch (const platform::FileError& error) {
        LogError("Cannot save the player data: {}", error.what());
        return false;
    }
}

/// A database that was not loaded may hold the only copy of some sessions. If it can be read by now, those
/// join the set; if it is damaged or another account's, it is moved aside. False when it must not be
/// overwritten yet: a disk that cannot read it now may read it later.
bool Claim(const Database& database) {
    if (store->claimedFolder == database.Folder()) return true;
    // A write still under way could be changing the very file that is read next.
    WaitForWrites();
    try {
        AdoptPending(ReadOwn(database).exerciseRecord);
    } catch (const platform::FileError& error) {
        // The file is there but cannot be read at the moment. The folder stays unclaimed, so this
        // save is dropped and the next one tries again.
        if (database.Exists()) {
            LogError("Cannot save the player data: {}", error.what());
            return false;
        }
        // Gone, or so the disk says: moving it aside keeps whatever may be left of it.
        if (!MoveAside(database)) return false;
    } catch (const std::exception&) {
        // Damaged content or another owner: trying again would not help, so the file makes room
        // under another name.
        if (!MoveAside(database)) return false;
    }
    // From here on, saves to this folder skip the reading, until a load clears the claim or
    // another folder takes it.
    store->claimedFolder = database.Folder();
    return true;
}

/// On the save thread.
void SaveFunc(const std::optional<Database>& database, const PlayerData& data) {
    LogDebug("SaveFunc() called.");
    if (!database) return LogDebug("The profile has no e-mail address, so nothing is written");
    // Catches everything, so that a failed write ends in the log and no exception leaves the task.
    try {
        database->Write(data);
        LogDebug("Zipping");
    } catch (const std::exception& error) {
        LogError("Cannot save the player data: {}", error.what());
    }
}

/// The write may share the records only when the main thread waits for it.
void RequestWrite(bool willWait) {
    if (!store->saveThread) return LogError("Cannot save the player data: the save thread is not running");
    const std::optional<Database> database = UserDatabase();
    // Claiming comes before the data is taken, because it may add stored records to the set, and
    // these must be part of the write.
    if (database && !Claim(*database)) return;
    const PlayerData& current = *store->currentPlayerData;
    // The database is captured by value, so a write that is still waiting goes to the right folder
    // even if the user changes meanwhile.
    store->saveThread->Post(
        [database, data = willWait ? current : Snapshot(current)] { SaveFunc(database, data); });
}

}  // namespace

void SaveLoadManager::Start(std::string databasePassword) {
    // Ends in a slash, since GetUserFolder appends the folder name directly.
    store->Path = Device().files.DataFolder() + '/';
    store->password = std::move(databasePassword);
    store->saveThread.emplace();
    store->currentPlayerData->userProfile.spIdentifier = Device().facts.uniqueIdentifier;
    store->currentPlayerData->version = Version;
}

void SaveLoadManager::SetProfile(ProfileLink link) {
    store->profile = std::move(link);
}

void SaveLoadManager::Stop() {
    if (!store->saveThread) return;
    store->saveThread.reset();
    LogDebug("Save Load Thread Destroyed");
}

std::string SaveLoadManager::GetPath() {
    return store->Path;
}

std::string SaveLoadManager::GetUserFolder() {
    const std::string& email = store->currentPlayerData->userProfile.email;
    // An empty result means that there is no folder to use, and callers must check for it: the
    // bare path would be the data folder of all users.
    if (store->Path.empty() || email.empty()) return {};
    return store->Path + UserFolderName(email);
}

std::shared_ptr<PlayerData> SaveLoadManager::GetPlayerData() {
    return store->currentPlayerData;
}

std::shared_ptr<ExerciseRecord> SaveLoadManager::AddExerciseRecord(std::shared_ptr<ExerciseRecord> record,
                                                                   UploadStatus status) {
    record->uploadStatus = status;
    // A classic record carries two statuses, and both start out the same.
    if (auto* classic = dynamic_cast<ClassicExerciseRecord*>(record.get()))
        classic->mentalStatesUploadStatus = status;
    return Records().emplace_back(std::move(record));
}

void SaveLoadManager::UpdateUserProfile(int userID, std::string name, std::string email, std::string bday,
                                        std::string cntry, int age, std::string gender) {
    UserProfile& profile = store->currentPlayerData->userProfile;
    // A new address takes effect at once: the next save or load goes to that user's folder.
    profile.userID = userID;
    profile.name = std::move(name);
    profile.email = std::move(email);
    profile.Birthday = std::move(bday);
    profile.Age = age;
    profile.Gender = std::move(gender);
    profile.Country = std::move(cntry);
}

bool SaveLoadManager::HasUnuploadedData() {
    return std::ranges::any_of(Records(), IsPending);
}

ExerciseRecords SaveLoadManager::GetPendingExerciseRecords() {
    ExerciseRecords pending;
    std::ranges::copy_if(Records(), std::back_inserter(pending), IsPending);
    // The list is new but the records are shared, so a status changed through it changes the set
    // as well.
    return pending;
}

void SaveLoadManager::ClearPlayerData() {
    LogDebug("Clearing current player data to prevent duplicate info");
    // A new object instead of an emptied one: whoever still holds the old set keeps it intact.
    store->currentPlayerData = std::make_shared<PlayerData>();
}

void SaveLoadManager::Save() {
    const bool hasProfile = store->profile.onSaved != nullptr;
    // With a linked profile the records are shared with the save thread, which is why the wait
    // below must follow at once. Without one, a copy is posted and nobody waits.
    RequestWrite(hasProfile);
    if (!hasProfile) return LogError("Profile instance not detected. Aborting saving of current player data");
    WaitForWrites();
    store->profile.onSaved(store->currentPlayerData);
    LogDebug("Profile Synced");
}

bool SaveLoadManager::Load() {
    WaitForWrites();
    // Cleared before anything can fail. If the load does not succeed, the next save must go
    // through Claim and cannot simply overwrite the file.
    store->claimedFolder.clear();
    const std::optional<Database> database = UserDatabase();
    if (!database || !Device().files.Exists(database->Folder())) return false;
    if (!database->Exists()) {
        LogDebug("No Save File Found");
        return false;
    }
    try {
        // The set is replaced once reading has fully succeeded; after an error the current one
        // stays. ReadOwn compares against the current profile, so the user's id must already be in
        // it.
        store->currentPlayerData = std::make_shared<PlayerData>(ReadOwn(*database));
    } catch (const std::exception& error) {
        LogError("Cannot load the player data: {}", error.what());
        return false;
    }
    store->claimedFolder = database->Folder();
    return true;
}

bool SaveLoadManager::CheckSavedData() {
    // A posted write may be about to create the file.
    WaitForWrites();
    const std::optional<Database> database = UserDatabase();
    return database && database->Exists();
}

void SaveLoadManager::DeleteSaveFile() {
    // Needs a linked profile that reports a logged-in user; otherwise nothing is deleted.
    if (!store->profile.isLoggedIn || !store->profile.isLoggedIn()) return;
    // A write that ran after the deletion would create the folder again.
    WaitForWrites();
    const std::string folder = GetUserFolder();
    if (folder.empty() || !Device().files.Exists(folder)) return;
    try {
        Device().files.DeleteFolder(folder);
        LogDebug("Save file has been deleted!");
    } catch (const platform::FileError& error) {
        LogError("Cannot delete the player data: {}", error.what());
    }
}

}  // namespace account
