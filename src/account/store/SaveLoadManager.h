#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/store/PlayerData.h"

namespace account {

/// The signed-in user's record set, in memory and as `gameDB.zip` in the user's folder. For the main thread
/// only; the writes run on a save thread. Each launch starts with an empty set.
class SaveLoadManager {
public:
    static constexpr const char* Version = "0.1";

    /// What the store needs of the app-wide `Profile`, which fills it in.
    struct ProfileLink {
        std::function<bool()> isLoggedIn;
        /// Called after each `Save`. While it is empty there is no profile, and `Save` does not wait.
        std::function<void(std::shared_ptr<PlayerData>)> onSaved;
    };

    static void Start(std::string databasePassword);
    static void SetProfile(ProfileLink link);
    /// At quit: a write that is running is finished, and no other begins.
    static void Stop();

    /// The data folder with a closing slash; empty until `Start`.
    static std::string GetPath();
    /// The folder of the current profile's address, without a closing slash; empty when there is no address.
    static std::string GetUserFolder();
    /// Never null. `Load` and `ClearPlayerData` put another set in its place.
    static std::shared_ptr<PlayerData> GetPlayerData();

    /// Appends the record, with that status for all its parts. Nothing is written.
    static std::shared_ptr<ExerciseRecord> AddExerciseRecord(std::shared_ptr<ExerciseRecord> record,
                                                             UploadStatus status);
    static void UpdateUserProfile(int userID, std::string name, std::string email, std::string bday,
                                  std::string cntry, int age, std::string gender);
    static bool HasUnuploadedData();
    static ExerciseRecords GetPendingExerciseRecords();
    static void ClearPlayerData();

    /// Writes the set as it is now, and returns when that has ended. A failure is logged.
    static void Save();
    /// False, with the set unchanged, when the user has no database or it cannot be read. Such a database is
    /// not lost: the next `Save` takes over its pending records if it can, moves it aside if it is damaged,
    /// and writes nothing while the disk cannot read it.
    /// One that an earlier account with the same address left counts as unreadable.
    static bool Load();
    static bool CheckSavedData();
    /// Deletes the user's folder, but only while the user is logged in.
    static void DeleteSaveFile();
};

}  // namespace account
