#include "journey/wander/Faults.h"

#include <array>

#include <fmt/format.h>

#include "journey/Journey.h"
#include "journey/wander/Chance.h"

namespace journey::wander {
namespace {

/// As the app writes them.
constexpr std::string_view SERVER_PATHS[] = {"api/maruva/uploadSession",
                                             "api/common/uploadMentalStateSession",
                                             "api/maruva/uploadQIRATrackerSession",
                                             "api/maruva/queryMaruvaSessions",
                                             "api/login",
                                             "api/common/getCurrentUserInfo",
                                             "registration/health",
                                             "registration/applicationValidation",
                                             "*"};
/// Pieces of the paths, as the network matches them.
constexpr std::string_view NETWORK_PIECES[] = {"upload", "query",   "login", "getCurrentUserInfo",
                                               "health", "content", ""};
constexpr int STATUSES[] = {400, 401, 404, 500, 503};
// The names go into the walk's record and are the words that the "server cut" verb takes.
constexpr std::pair<std::string_view, standins::Cut> CUTS[] = {
    {"before", standins::Cut::Before}, {"after", standins::Cut::After}, {"midway", standins::Cut::Midway}};

}  // namespace

std::string Faults::Toggle() {
    constexpr int WEIGHTS[] = {4, 4, 2, 3};
    // The weights add up to 13 and stand in the order of the cases: draws 0 to 3 reach the server,
    // 4 to 7 the network, 8 and 9 the storage, and 10 to 12 the headband.
    switch (chance.Weighted(WEIGHTS)) {
        case 0: return ToggleServer();
        case 1: return ToggleNetwork();
        case 2: return ToggleStorage();
        default: return ToggleHeadband();
    }
}

// Has to undo each setting that the Toggle methods can leave behind, because the walk heals before
// its last sync and then excuses nothing new. A setting added to one of them needs its line here.
// Dropping the headband's link is an event, not a setting, and has no counterpart. It draws
// nothing from chance.
void Faults::HealAll() {
    journey.device.server.Recover();
    standins::Network& network = journey.device.network;
    network.isOn = true;
    network.latency = 0;
    network.troubles.clear();
    journey.device.storage.failsWrites = false;
    journey.device.storage.failsReads = false;
    journey.device.headband.Steer([](standins::HeadbandOptions& options) {
        options.inRange = true;
        options.lostAcknowledgements = 0;
        options.poorContact.fill(false);
        options.weakLink = false;
    });
}

std::string Faults::ToggleServer() {
    standins::Server& server = journey.device.server;
    // Path and times are drawn before the case, even though going down or up uses neither. The
    // order of these draws is part of what a seed means.
    const std::string path(chance.Pick(SERVER_PATHS));
    // From 1 to 3, so that the fault runs out by itself and is never asked for zero times.
    const int times = static_cast<int>(chance.Below(3)) + 1;
    switch (chance.Below(4)) {
        case 0: server.SetDown(true); return "server down";
        case 1: server.Recover(); return "server up";
        case 2: {
            const int status = chance.Pick(STATUSES);
            server.AnswerWith(path, status, "", times);
            // Written as a script line would be. The quoted empty body keeps its place, or the
            // count after it would be read as the body.
            return fmt::format("server answer {} {} \"\" {}", path, status, times);
        }
        default: {
            const auto& [name, cut] = chance.Pick(CUTS);
            server.CutConnections(path, cut, times);
            return fmt::format("server cut {} {} {}", path, name, times);
        }
    }
}

std::string Faults::ToggleNetwork() {
    standins::Network& network = journey.device.network;
    const std::string piece(chance.Pick(NETWORK_PIECES));
    switch (chance.Below(6)) {
        case 0: network.isOn = false; return "network off";
        case 1: network.isOn = true; return "network on";
        case 2: {
            // Replaces the latency set before, unlike the delays and hangs below, which are added
            // to the list of troubles.
            network.latency = chance.Between(0, 4);
            return fmt::format("network latency {:.2f}", network.latency);
        }
        case 3: {
            const float seconds = chance.Between(2, 40);
            network.troubles.push_back({.pathPiece = piece, .delaySeconds = seconds});
            return fmt::format("network delay \"{}\" {:.1f}", piece, seconds);
        }
        case 4:
            network.troubles.push_back({.pathPiece = piece, .hangs = true});
            return fmt::format("network hang \"{}\"", piece);
        // Clears only the delays and hangs. A network that is off stays off, and the latency stays
        // as it was; those end with "network on", a new latency or HealAll.
        default: network.troubles.clear(); return "network recover";
    }
}

std::string Faults::ToggleStorage() {
    standins::FlakyStorage& storage = journey.device.storage;
    // One time in three the reads flip, otherwise the writes. The two flags are independent, so
    // both can be failing at once. The line returned tells the state after the flip.
    if (chance.OneIn(3)) {
        storage.failsReads = !storage.failsReads;
        return storage.failsReads ? "storage fails its reads" : "storage reads again";
    }
    storage.failsWrites = !storage.failsWrites;
    return storage.failsWrites ? "storage fails its writes" : "storage writes again";
}

std::string Faults::ToggleHeadband() {
    standins::Headband& headband = journey.device.headband;
    switch (chance.Below(5)) {
        case 0:
            // Without a link there is nothing to drop. The turn is spent all the same, and the
            // record says so.
            if (headband.Status().connectedAddress.empty()) return "headband drop, with no link";
            headband.DropLink();
            return "headband drop";
        case 1: {
            // Contact, range and link strength are drawn afresh rather than flipped, so a toggle
            // may repeat the state that already holds.
            const bool poor = chance.OneIn(2);
            headband.Steer([&](standins::HeadbandOptions& options) { options.poorContact.fill(poor); });
            return poor ? "headband contact poor" : "headband contact good";
        }
        case 2: {
            // From 0 to 3; a 0 takes back an earlier loss of acknowledgements.
            const int lost = static_cast<int>(chance.Below(4));
            headband.Steer([&](standins::HeadbandOptions& options) { options.lostAcknowledgements = lost; });
            return fmt::format("headband lose-acks {}", lost);
        }
        case 3: {
            const bool inRange = chance.OneIn(2);
            headband.Steer([&](standins::HeadbandOptions& options) { options.inRange = inRange; });
            return inRange ? "headband range in" : "headband range out";
        }
        default: {
            const bool weak = chance.OneIn(2);
            headband.Steer([&](standins::HeadbandOptions& options) { options.weakLink = weak; });
            return weak ? "headband link weak" : "headband link good";
        }
    }
}

}  // namespace journey::wander
