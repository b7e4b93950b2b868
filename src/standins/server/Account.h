#pragma once

#include <string>

namespace standins {

/// What the server knows of a user.
struct Account {
    std::string email;
    std::string name = "Robin Ashby";
    /// "mmyyyy", or empty.
    std::string dob = "061990";
    bool isMale = false;
    std::string country = "Singapore";
    bool isActive = true;
    /// Given by the server.
    int id = 0;
};

}  // namespace standins
