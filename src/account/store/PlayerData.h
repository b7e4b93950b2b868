#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/store/ExerciseRecord.h"
#include "foundation/localisation/Language.h"

namespace account {

struct UserProfile {
    std::int32_t userID = 0;
    std::string name;
    /// Names the user's folder.
    std::string email;
    /// As "mmyyyy".
    std::string Birthday;
    std::int32_t Age = 0;
    /// "Male" or "Female".
    std::string Gender;
    std::string Country;
    /// The phone's unique identifier.
    std::string spIdentifier;
    UploadStatus uploadStatus = UploadStatus::Pending;

    bool operator==(const UserProfile&) const = default;
    void Describe(formats::JsonFields& fields);
};

struct AudioSettings {
    float sfxVolume = 1;
    float bgmVolume = 1;
    bool isMuted = false;

    void Describe(formats::JsonFields& fields);
};

/// Part of the stored format; the app neither reads nor changes them.
struct GameSettings {
    foundation::Language currentLanguage = foundation::Language::EN;
    AudioSettings audioSettings;

    void Describe(formats::JsonFields& fields);
};

using ExerciseRecords = std::vector<std::shared_ptr<ExerciseRecord>>;

/// All that the phone keeps of one user.
struct PlayerData {
    UserProfile userProfile;
    /// Oldest first, as added.
    ExerciseRecords exerciseRecord;
    GameSettings gameSettings;
    std::string version;
};

}  // namespace account
