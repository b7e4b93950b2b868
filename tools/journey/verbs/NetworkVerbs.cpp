/*
 * Defines the verbs that change how the device's network behaves and those that count the requests
 * made over it. The switch and the latency are plain settings, while hang, delay, slow and stall
 * each add an entry to one shared list of troubles, for paths named by a piece. Entries pile up
 * until the recover verb empties the list.
 */
#include "journey/Journey.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

void SwitchOn(Journey& journey, const Words&) {
    journey.device.network.isOn = true;
}

void SwitchOff(Journey& journey, const Words&) {
    journey.device.network.isOn = false;
}

void SetLatency(Journey& journey, const Words& words) {
    journey.device.network.latency = words[0].Seconds();
}

void Hang(Journey& journey, const Words& words) {
    // Fields that are not named keep their defaults, so each entry carries one kind of trouble.
    journey.device.network.troubles.push_back({.pathPiece = words[0].text, .hangs = true});
}

void Delay(Journey& journey, const Words& words) {
    journey.device.network.troubles.push_back(
        {.pathPiece = words[0].text, .delaySeconds = words[1].Seconds()});
}

void Slow(Journey& journey, const Words& words) {
    journey.device.network.troubles.push_back(
        {.pathPiece = words[0].text, .downloadSeconds = words[1].Seconds()});
}

void Stall(Journey& journey, const Words& words) {
    journey.device.network.troubles.push_back({.pathPiece = words[0].text, .stallsAt = words[1].Number()});
}

void Recover(Journey& journey, const Words&) {
    // Takes back the troubles alone: the latency stays, and a network that is off stays off.
    journey.device.network.troubles.clear();
}

void ExpectRequests(Journey& journey, const Words& words) {
    journey.Expect([&] {
        const int count = journey.device.network.Count(words[0].text, words[1].text);
        // With a number the count must be exactly that; without one, a single request is enough.
        return Unless(words.size() > 2 ? count == words[2].Number() : count > 0, "there were {}", count);
    });
}

// Looks once and does not wait, so it speaks just for the requests made so far.
void ExpectNoRequest(Journey& journey, const Words& words) {
    const int count = journey.device.network.Count(words[0].text, words[1].text);
    if (count > 0) throw Failure("there were {}", count);
}

}  // namespace

Verbs NetworkVerbs() {
    return {
        {"network on", SwitchOn},
        {"network off", SwitchOff},
        {"network latency SECONDS", SetLatency},
        {"network hang PATH", Hang},
        {"network delay PATH SECONDS", Delay},
        {"network slow PATH SECONDS", Slow},
        {"network stall PATH NUMBER", Stall},
        {"network recover", Recover},
        {"network expect GET|POST|HEAD PATH [NUMBER]", ExpectRequests},
        {"network expect-no GET|POST|HEAD PATH", ExpectNoRequest},
    };
}

}  // namespace journey
