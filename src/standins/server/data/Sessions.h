#pragma once

#include <string>

#include "standins/server/JsonBody.h"

namespace standins {

class Database;

/// The exercise sessions of all users. What is sent again keeps the id it was first given. A body that is
/// wrong throws `Refusal`.
class Sessions {
public:
    explicit Sessions(Database& database) : database(database) {}

    int AddMentalState(int user, const std::string& body);
    int AddClassic(int user, const std::string& body);
    int AddBrainTracker(int user, const std::string& body);

    /// As the history query answers.
    Json HistoryOf(int user);
    int CountOf(int user);

private:
    int Add(int user, const std::string& kind, const Json& fields);
    Json List(int user, const std::string& kind);

    Database& database;
};

}  // namespace standins
