#pragma once

#include <string>

#include "account/store/ExerciseRecord.h"

/// The JSON bodies of the API. All throw `FormatError` for a text that is not UTF-8.
namespace account {

/// What a user tells about themselves.
struct AccountDetails {
    std::string fullName;
    std::string email;
    std::string password;
    /// As "mmyyyy".
    std::string dob;
    std::string gender;
    std::string country;
};

std::string RegistrationBody(const AccountDetails& details, bool forChina);
/// Empty details other than the name and the address are left out.
std::string UserInfoUpdateBody(const AccountDetails& details);

std::string MentalStateBody(const ClassicExerciseRecord& record);
std::string SessionBody(const ClassicExerciseRecord& record);
std::string SessionBody(const BrainTrackerExerciseRecord& record);

}  // namespace account
