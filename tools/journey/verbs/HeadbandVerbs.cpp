#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "journey/Journey.h"
#include "journey/verbs/Choices.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

using standins::CONNECT_OUTCOMES;
using standins::HeadbandOptions;
using standins::READINGS;

/// Makes a verb of a change to the options.
template <void (*CHANGE)(HeadbandOptions&, const Words&)>
void Steer(Journey& journey, const Words& words) {
    // The change is a template argument, not a captured value, so each Steer<...> is a plain
    // function with the same parameters as the other verbs. A Failure from a bad word is thrown
    // while the headband's Steer is running.
    journey.device.headband.Steer([&](HeadbandOptions& options) { CHANGE(options, words); });
}

// Drops the fraction, towards zero: 2.7 gives 2. A word that is no number throws in Number.
int Whole(const Word& word) {
    return static_cast<int>(word.Number());
}

std::size_t Channel(const Word& word) {
    const int channel = Whole(word);
    // Checked while the number is still signed: as a std::size_t, -1 would become a huge index
    // into the arrays of channels.
    if (channel < 0 || channel >= standins::HEADBAND_CHANNELS) throw Failure("the channels are 0 to 3");
    return channel;
}

void SetSeed(HeadbandOptions& options, const Words& words) {
    options.seed = Whole(words[0]);
}

void SetBluetoothVersion(HeadbandOptions& options, const Words& words) {
    options.bluetoothVersion = words[0].text;
}

void SetMcuId(HeadbandOptions& options, const Words& words) {
    options.mcuId = words[0].text;
}

void SetRange(HeadbandOptions& options, const Words& words) {
    options.inRange = words[0].text == "in";
}

void SetConnect(HeadbandOptions& options, const Words& words) {
    options.connect = Chosen(CONNECT_OUTCOMES, words[0]);
}

void SetLink(HeadbandOptions& options, const Words& words) {
    options.weakLink = words[0].text == "weak";
}

void LoseAcknowledgements(HeadbandOptions& options, const Words& words) {
    // Without a number the count is the largest int, in practice every acknowledgement from now
    // on.
    options.lostAcknowledgements = words.empty() ? std::numeric_limits<int>::max() : Whole(words[0]);
}

void SetPosture(HeadbandOptions& options, const Words& words) {
    options.upsideDown = words[0].text == "upside-down";
}

void SetContact(HeadbandOptions& options, const Words& words) {
    const bool isPoor = words[0].text == "poor";
    // With the state alone, all channels take it. With channels after it, just those change and
    // the others keep what they had: poor 1 3 makes channels 1 and 3 poor and leaves 0 and 2
    // alone.
    if (words.size() == 1) options.poorContact.fill(isPoor);
    for (std::size_t i = 1; i < words.size(); ++i) options.poorContact[Channel(words[i])] = isPoor;
}

void SetImpedance(HeadbandOptions& options, const Words& words) {
    // The same rule as for contact: the first word is the value, and the channels that follow, if
    // there are any, limit where it goes.
    if (words.size() == 1) options.impedance.fill(words[0].Number());
    for (std::size_t i = 1; i < words.size(); ++i) options.impedance[Channel(words[i])] = words[0].Number();
}

void SetReading(HeadbandOptions& options, const Words& words) {
    std::vector<float>& script = options.scripts[Chosen(READINGS, words[0])];
    // Replaces what the script held, earlier ramps included. With no values after the name the
    // script is left empty.
    script.clear();
    for (std::size_t i = 1; i < words.size(); ++i) script.push_back(words[i].Number());
}

// Appends to the script of the reading, so ramps can follow each other or a list from SetReading.
// To start afresh, a reading verb has to come first.
void AddRamp(HeadbandOptions& options, const Words& words) {
    std::vector<float>& script = options.scripts[Chosen(READINGS, words[0])];
    // The rounded seconds are the number of values. There are at least two, the start and the end,
    // which also keeps the divisor count - 1 from being zero. From 0 to 10 in 5 seconds gives 0,
    // 2.5, 5, 7.5 and 10.
    const long count = std::max(2L, std::lround(words[3].Seconds()));
    for (long i = 0; i < count; ++i)
        script.push_back(
            std::lerp(words[1].Number(), words[2].Number(), static_cast<float>(i) / (count - 1)));
}

void Drop(Journey& journey, const Words&) {
    // An empty address is how the status says that there is no link, here and in the two checks
    // below.
    if (journey.device.headband.Status().connectedAddress.empty()) throw Failure("there is no link to drop");
    journey.device.headband.DropLink();
}

void ExpectConnected(Journey& journey, const Words& words) {
    journey.Expect([&]() -> Complaint {
        const std::string address = journey.device.headband.Status().connectedAddress;
        if (address.empty()) return "there is no link";
        // Without an address in the script a link to whichever device will do; the test for no
        // words also keeps words[0] from being read then.
        return Unless(words.empty() || address == words[0].text, "the link is to {}", address);
    });
}

void ExpectDisconnected(Journey& journey, const Words&) {
    journey.Expect([&] {
        const std::string address = journey.device.headband.Status().connectedAddress;
        return Unless(address.empty(), "there is a link to {}", address);
    });
}

// The pointer to member picks the flag of the status at compile time, so one body serves both
// scanning and EEG.
template <bool standins::HeadbandStatus::*SWITCH>
void ExpectSwitch(Journey& journey, const Words& words) {
    journey.Expect([&] {
        return Unless(journey.device.headband.Status().*SWITCH == (words[0].text == "on"), "it is not");
    });
}

// The script leaves out the COMMAND_ prefix, which is added here. The lists must be equal in order
// and in length, so a repeated or additional command fails, and no names at all means that no
// command may have come.
void ExpectCommands(Journey& journey, const Words& words) {
    std::vector<std::string> wanted;
    for (const Word& word : words) wanted.push_back("COMMAND_" + word.text);
    journey.Expect([&] {
        const std::vector<std::string> received = journey.device.headband.Status().commands;
        return Unless(received == wanted, "the commands were [{}]", fmt::join(received, ", "));
    });
}

}  // namespace

// A usage with a choice is put together when this is called, so a new entry in a table shows up in
// its verb without a change here.
Verbs HeadbandVerbs() {
    return {
        {"headband seed NUMBER", Steer<SetSeed>},
        {"headband bluetooth-version VERSION", Steer<SetBluetoothVersion>},
        {"headband mcu-id TEXT", Steer<SetMcuId>},
        {"headband range in|out", Steer<SetRange>},
        {"headband connect " + ChoiceOf(CONNECT_OUTCOMES), Steer<SetConnect>},
        {"headband drop", Drop},
        {"headband link good|weak", Steer<SetLink>},
        {"headband lose-acks [NUMBER]", Steer<LoseAcknowledgements>},
        {"headband worn upright|upside-down", Steer<SetPosture>},
        {"headband contact good|poor [CHANNEL...]", Steer<SetContact>},
        {"headband impedance NUMBER [CHANNEL...]", Steer<SetImpedance>},
        {"headband reading " + ChoiceOf(READINGS) + " [VALUE...]", Steer<SetReading>},
        {"headband ramp " + ChoiceOf(READINGS) + " NUMBER NUMBER SECONDS", Steer<AddRamp>},
        {"headband expect-connected [ADDRESS]", ExpectConnected},
        {"headband expect-disconnected", ExpectDisconnected},
        {"headband expect-scanning on|off", ExpectSwitch<&standins::HeadbandStatus::isScanning>},
        {"headband expect-eeg on|off", ExpectSwitch<&standins::HeadbandStatus::isEegOn>},
        {"headband expect-commands [NAME...]", ExpectCommands},
    };
}

}  // namespace journey
