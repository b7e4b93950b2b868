#pragma once

#include <map>
#include <string>
#include <utility>

#include "journey/Failure.h"

namespace journey {
class Journey;
}

namespace journey::wander {

/// Keeps count of the sessions that the app has finished, as its tracker hands them over, and judges at the
/// end whether each is on the server once and in the local history once, and whether any was left before the
/// tracker had its record.
class Ledger {
public:
    /// The account whose sessions are counted.
    explicit Ledger(std::string email) : email(std::move(email)) {}

    /// Takes in what the tracker has logged since the last call. Returns how many sessions were new.
    int ReadLog(const std::string& logFile);
    /// Before the app loses what it holds in memory, by a kill, a quit or a restart: a session that is then
    /// neither in the database on disk nor on the server may be lost with it, and one that is not on disk may
    /// be missing from the local history until the next download. Returns how many were newly at risk.
    int NoteMemoryLoss(Journey& journey);
    /// With the faults over and a sync run. Every complaint, on one line.
    Complaint Audit(Journey& journey) const;

    int Finished() const { return static_cast<int>(sessions.size()); }

private:
    /// From its start and end times, which no two sessions share.
    using Key = std::pair<std::string, std::string>;
    struct Session {
        /// Once it is, no fault excuses its loss.
        bool wasOnDisk = false;
        bool mayBeMissingLocally = false;
        bool mayBeLost = false;
    };

    std::map<Key, int> OnDisk(Journey& journey) const;
    std::map<Key, int> OnServer(Journey& journey) const;

    std::string email;
    std::map<Key, Session> sessions;
    int dropped = 0;
    std::size_t logRead = 0;
};

}  // namespace journey::wander
