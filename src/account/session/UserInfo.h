#pragma once

#include <cstdint>
#include <string>

namespace account {

/// The session of the signed-in user; empty when there is none.
struct UserInfo {
    std::int32_t userId = 0;
    /// Never to be logged.
    std::string accessToken;
    std::string name;
    /// "Male" or "Female".
    std::string gender;
    std::string country;
    std::int32_t age = 0;
    /// As "mmyyyy".
    std::string birthday;
    std::string email;

    bool operator==(const UserInfo&) const = default;
};

}  // namespace account
