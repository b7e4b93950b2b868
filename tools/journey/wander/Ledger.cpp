/*
 * Holds the sessions that the app's log reports as finished against those on the server and in the
 * local history. ReadLog fills the map of sessions, NoteMemoryLoss marks the ones that a loss of
 * memory may excuse, and Audit turns counts and marks into complaints. The log has to be read
 * before a loss is noted, since a session not yet in the map gets no mark and so no excuse. A
 * session is known by its start and end times as text, so log, records and server must write them
 * alike.
 */
#include "journey/wander/Ledger.h"

#include <fstream>
#include <regex>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "account/store/Database.h"
#include "account/store/SaveLoadManager.h"
#include "journey/Journey.h"

namespace journey::wander {
namespace {

/// The line that the tracker writes as it hands a record over to be stored and sent.
const std::regex HANDED_OVER(R"(Finished .* from (\S+) to (\S+), )");
/// What the tracker logs when a session that had run its time is left before its record was made.
constexpr std::string_view DROPPED = "session was left without its record";

template <class Records>
void CountRecords(const Records& records, std::map<std::pair<std::string, std::string>, int>& counts) {
    // A key not seen before starts at 0, so a pair of times that occurs twice counts 2, which
    // Audit reports.
    for (const auto& record : records) ++counts[{record->startTime, record->endTime}];
}

}  // namespace

int Ledger::ReadLog(const std::string& logFile) {
    // Binary, because logRead is an offset in bytes, and translated line ends would make the
    // lengths read differ from those in the file. A log that cannot be opened gives no lines and a
    // result of 0.
    std::ifstream log(logFile, std::ios::binary);
    log.seekg(static_cast<std::streamoff>(logRead));
    int found = 0;
    std::string line;
    while (std::getline(log, line)) {
        if (log.eof()) break;  // A line still being written is read whole next time.
        // The 1 is the newline that getline takes off: lines of 10 and 5 characters move the
        // offset from 0 to 11 and then to 17.
        logRead += line.size() + 1;
        if (line.find(DROPPED) != line.npos) ++dropped;
        std::smatch match;
        // The plain search comes first, so that the slower regular expression runs only on lines
        // that hold "Finished ".
        if (line.find("Finished ") == line.npos || !std::regex_search(line, match, HANDED_OVER)) continue;
        // try_emplace leaves a session that is already known alone, with the marks it has.
        sessions.try_emplace({match[1], match[2]});
        ++found;
    }
    return found;
}

int Ledger::NoteMemoryLoss(Journey& journey) {
    const std::map<Key, int> disk = OnDisk(journey);
    const std::map<Key, int> server = OnServer(journey);
    int atRisk = 0;
    for (auto& [key, session] : sessions) {
        // Once true it stays true, even if a later look finds the database without the session or
        // unreadable.
        session.wasOnDisk |= disk.contains(key);
        if (session.wasOnDisk || session.mayBeMissingLocally) continue;
        session.mayBeMissingLocally = true;
        // A session that the server has can be downloaded again, so only its absence from the
        // history is excused. One that is in neither place is excused in both. The check above
        // keeps a session from being marked and counted twice.
        session.mayBeLost = !server.contains(key);
        ++atRisk;
    }
    return atRisk;
}

Complaint Ledger::Audit(Journey& journey) const {
    std::map<Key, int> counted;
    // The history is taken from the player data that the app holds in memory, so the account must
    // be loaded by now.
    CountRecords(account::SaveLoadManager::GetPlayerData()->exerciseRecord, counted);
    const std::map<Key, int> local = std::move(counted);
    const std::map<Key, int> server = OnServer(journey);

    std::vector<std::string> faults;
    if (dropped > 0)
        faults.push_back(fmt::format("{} finished sessions were left without their records", dropped));
    const auto judge = [&](const char* where, const std::map<Key, int>& counts, bool mayBeMissing,
                           const Key& key) {
        const auto found = counts.find(key);
        const int count = found == counts.end() ? 0 : found->second;
        // Once is right, and none passes only with an excuse. Nothing excuses a duplicate: a count
        // of 2 gives "is there 2 times on the server".
        if (count == 1 || (count == 0 && mayBeMissing)) return;
        faults.push_back(fmt::format("the session from {} to {} is {} {}", key.first, key.second,
                                     count == 0 ? "missing" : fmt::format("there {} times", count), where));
    };
    for (const auto& [key, session] : sessions) {
        judge("on the server", server, session.mayBeLost, key);
        judge("in the history", local, session.mayBeMissingLocally || session.mayBeLost, key);
    }
    // The other direction: a session that turns up in either place although the tracker never
    // handed it over.
    for (const std::map<Key, int>* counts : {&server, &local}) {
        for (const auto& [key, count] : *counts) {
            if (!sessions.contains(key))
                faults.push_back(
                    fmt::format("a session from {} to {} was never finished", key.first, key.second));
        }
    }
    return Unless(faults.empty(), "{}", fmt::join(faults, "; "));
}

// Reads the database file rather than the app's data in memory, since only the file outlives a
// kill. An absent or unreadable file gives an empty map, so sessions not seen on disk earlier then
// count as at risk.
std::map<Ledger::Key, int> Ledger::OnDisk(Journey& journey) const {
    std::map<Key, int> counts;
    const account::Database database(journey.device.files, journey.device.files.DataFolder() + "/" + email,
                                     journey.device.settings.build.databasePassword);
    try {
        if (database.Exists()) CountRecords(database.Read().exerciseRecord, counts);
    } catch (const std::exception&) {
        // A database that cannot be read holds nothing that counts.
    }
    return counts;
}

std::map<Ledger::Key, int> Ledger::OnServer(Journey& journey) const {
    std::map<Key, int> counts;
    // An account that the server does not know has no sessions, so its times are not asked for.
    if (!journey.device.server.FindAccount(email)) return counts;
    for (const Key& key : journey.device.server.SessionTimes(email)) ++counts[key];
    return counts;
}

}  // namespace journey::wander
