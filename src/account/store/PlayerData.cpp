/*
 * Names the stored fields of the profile and the settings for the JSON code. The strings follow
 * the spelling of the members, mixed capitals included, and must stay as they are to match
 * existing databases.
 */
#include "account/store/PlayerData.h"

#include "formats/Json.h"

namespace account {

void UserProfile::Describe(formats::JsonFields& fields) {
    // Compared on loading with the signed-in user's id, to tell whose database it is.
    fields.Add("userID", userID);
    fields.Add("name", name);
    fields.Add("email", email);
    fields.Add("Birthday", Birthday);
    fields.Add("Age", Age);
    fields.Add("Gender", Gender);
    fields.Add("Country", Country);
    fields.Add("spIdentifier", spIdentifier);
    fields.Add("uploadStatus", uploadStatus);
}

void AudioSettings::Describe(formats::JsonFields& fields) {
    fields.Add("sfxVolume", sfxVolume);
    fields.Add("bgmVolume", bgmVolume);
    fields.Add("isMuted", isMuted);
}

void GameSettings::Describe(formats::JsonFields& fields) {
    fields.Add("currentLanguage", currentLanguage);
    fields.Add("audioSettings", audioSettings);
}

}  // namespace account
