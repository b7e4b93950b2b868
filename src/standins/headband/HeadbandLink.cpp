/*
 * Plays the plug-in's side of a headband link as a state machine driven by a clock. Requests
 * change state and may queue a report, but nothing reaches the caller until the next `Advance`,
 * which moves the clock, handles the adapter, the scan, a pending connection and the live link in
 * that order, and hands over what has collected in `due`. The optional `peer` covers both a
 * pending attempt and a live link; `isConnected` tells them apart.
 */
#include "standins/headband/HeadbandLink.h"

#include <utility>

#include "standins/headband/Packets.h"

namespace standins {
namespace {

constexpr double SCAN_PERIOD = 2;
constexpr double CONNECT_SECONDS = 0.8;
constexpr double ACKNOWLEDGE_SECONDS = 0.1;
constexpr double READING_PERIOD = 1;

constexpr std::int32_t HEADBAND_TYPE = 0;
constexpr std::int32_t SENSOR_TYPE = 1;

struct Model {
    std::string_view address;
    int generation;

    /// The app tells the generations apart by the digit, so there is no other.
    std::string Name() const { return "Kelvirune " + std::to_string(generation); }
    std::string ConnectId() const { return std::string(address) + (generation == 1 ? "_BRELIN" : ""); }
};

constexpr Model MODELS[] = {{"D4:36:39:6B:1A:27", 2}, {"E8:07:BF:52:C4:90", 2}, {"C1:5E:0A:93:7D:44", 1}};

const Model* ModelAt(std::string_view address) {
    for (const Model& model : MODELS)
        if (model.address == address) return &model;
    return nullptr;
}

}  // namespace

HeadbandLink::Due HeadbandLink::Advance(double time, bool isAdapterOn) {
    now = time;
    if (!adapterOn) Report(Listener::Functions, "initializedFinished");
    // On the first call `adapterOn` is empty, which differs from both true and false, so the start
    // report is followed by the adapter's state.
    if (adapterOn != isAdapterOn) FollowAdapter(isAdapterOn);
    if (isScanning && now >= nextScan) Scan();
    // Until the link stands, `since` is the moment the answer is due. A success lets `KeepLink`
    // run in this same call, so the first readings come with the connection.
    if (peer && !peer->isConnected && now >= peer->since) AnswerConnect();
    if (IsConnected()) KeepLink();
    return std::exchange(due, {});
}

void HeadbandLink::SetScanning(bool on) {
    // This asks whether the plug-in has started, not whether the adapter is on: `adapterOn` is an
    // optional, and one that holds false passes.
    if (!adapterOn || on == isScanning) return;
    isScanning = on;
    nextScan = now;
    if (on) Report(Listener::Scan, "scanReset");
}

void HeadbandLink::Connect(const std::string& address, int type) {
    if (!adapterOn) return;
    if (IsConnected()) {
        Report(Listener::Connection, "errorLog",
               {"the link to " + peer->address + " makes way for a new one"});
    }
    // A pending attempt is replaced without a report. A headband address outside `MODELS` is
    // accepted here and fails when the answer is due.
    peer = Peer{address, type == SENSOR_TYPE ? Kind::Sensor : KindAt(address), now + CONNECT_SECONDS};
}

void HeadbandLink::Disconnect(const std::string& address) {
    if (peer && peer->address == address) Drop();
}

void HeadbandLink::Drop() {
    if (!peer) return;
    // The report reads the peer, so it has to precede the reset. A pending attempt is reported as
    // broken too.
    Report(Listener::Connection, "connectionBroken", {peer->address, ConnectionType()});
    peer.reset();
}

void HeadbandLink::SetEeg(bool on) {
    // A repeated request to switch on is ignored, so `eegSince` keeps the start of the recording.
    if (!IsConnected() || on == peer->eegSince.has_value()) return;
    peer->eegSince = on ? std::optional(now) : std::nullopt;
    if (on) peer->nextReading = now;
}

void HeadbandLink::Command(const std::string& command) {
    if (!IsConnected()) return;
    commands.push_back(command);
    if (command == "COMMAND_STOP") {
        peer->isSampling = false;
    } else if (command == "COMMAND_START") {
        peer->isSampling = true;
        Acknowledge(command);
    } else if (command == "COMMAND_AC_LEADOFF" || command == "COMMAND_DC_LEADOFF") {
        peer->measuresImpedance = command == "COMMAND_AC_LEADOFF";
        Acknowledge(command);
    } else {
        Report(Listener::Functions, "errorLog", {"unknown command " + command});
    }
}

std::optional<std::string> HeadbandLink::McuId(std::string_view connectId) const {
    if (IsConnected() && peer->kind == Kind::FirstGeneration && connectId.starts_with(peer->address))
        return options.mcuId;
    return {};
}

std::string HeadbandLink::Environment() const {
    return IsConnected() ? Packets(options, Now()).Environment() : "";
}

HeadbandStatus HeadbandLink::Status() const {
    return {.isScanning = isScanning,
            .connectedAddress = IsConnected() ? peer->address : "",
            .isEegOn = peer && peer->eegSince,
            .commands = commands};
}

HeadbandLink::Kind HeadbandLink::KindAt(std::string_view address) {
    const Model* model = ModelAt(address);
    if (!model) return Kind::Unknown;
    return model->generation == 1 ? Kind::FirstGeneration : Kind::SecondGeneration;
}

/// A link that goes down with the adapter gets no report of its own: the app draws that conclusion itself.
void HeadbandLink::FollowAdapter(bool isOn) {
    adapterOn = isOn;
    if (!isOn) peer.reset();
    Report(Listener::Functions, "bluetoothStatusCallBack", {isOn});
}

void HeadbandLink::Scan() {
    nextScan = now + SCAN_PERIOD;
    if (!*adapterOn || !options.inRange) return;
    for (const Model& model : MODELS) {
        const bool isTaken = IsConnected() && peer->address == model.address;
        if (!isTaken) Report(Listener::Scan, "deviceFoundCB", {model.ConnectId(), model.Name()});
    }
}

void HeadbandLink::AnswerConnect() {
    // The peer stays pending and is tried again at the next `Advance`, so changing the option ends
    // the wait.
    if (options.connect == ConnectOutcome::Hang) return;
    const bool isReachable = *adapterOn && options.inRange && peer->kind != Kind::Unknown;
    if (!isReachable || options.connect == ConnectOutcome::Fail) {
        Report(Listener::Connection, "connectionFail", {peer->address, peer->address + " does not answer"});
        peer.reset();
        return;
    }
    peer->isConnected = true;
    // From here on `since` is the true start of the link, which can be later than planned after a
    // hang or a long frame.
    peer->since = peer->nextReading = now;
    if (peer->kind != Kind::Sensor) Introduce();
    Report(Listener::Connection, "connectionSucceed", {peer->address, ConnectionType()});
}

/// Ahead of the success, at which the app already shows the generation.
void HeadbandLink::Introduce() {
    // Not null: `AnswerConnect` turns unknown addresses away and skips this for sensors.
    Report(Listener::Eeg, "GetKelviruneVersion", {ModelAt(peer->address)->Name()});
    Report(Listener::Eeg, "EEG_GetFirmWareVersion", {std::string("simulated")});
    Report(Listener::Eeg, "EEG_GetCalibrationParameters", {std::vector{1.0f, 1.0f, 1.0f}});
}

void HeadbandLink::KeepLink() {
    const bool isTooOld = options.dropAfterSeconds > 0 && now - peer->since >= options.dropAfterSeconds;
    // `Drop` destroys the peer, so nothing below may run after it.
    if (isTooOld || !options.inRange) return Drop();

    auto& waiting = peer->acknowledgements;
    // The delay is the same for each acknowledgement, so the queue is in order of time and
    // checking the front suffices.
    for (; !waiting.empty() && waiting.front().time <= now; waiting.pop_front())
        Report(Listener::Eeg, "commandACK", {waiting.front().text});
    if (peer->isSampling && now >= peer->nextReading) Measure();
}

void HeadbandLink::Acknowledge(const std::string& command) {
    // Brings the next reading forward to the coming `Advance`, even if the acknowledgement is
    // lost.
    peer->nextReading = now;
    if (options.lostAcknowledgements > 0) {
        --options.lostAcknowledgements;
        return;
    }
    peer->acknowledgements.push_back({now + ACKNOWLEDGE_SECONDS, command + "_ACK"});
}

// The schedule keeps to its one-second grid: a reading due at 10 but taken at 12.3 yields one set
// of packets, and the next is due at 13.
void HeadbandLink::Measure() {
    // What a long frame has missed is skipped, not made up for.
    while (peer->nextReading <= now) peer->nextReading += READING_PERIOD;

    const Packets packets(options, Now());
    if (peer->kind == Kind::Sensor) return packets.AddSensor(due.readings);
    packets.AddStatus(due.readings);
    if (peer->measuresImpedance) packets.AddImpedance(due.readings);
    if (peer->kind == Kind::SecondGeneration) packets.AddPulse(due.readings);
    if (peer->eegSince) {
        packets.AddEeg(due.readings);
        // Comes last, so that the packets of one second read the same script values.
        AdvanceScripts();
    }
}

// With the values 3, 5 and 8, three readings show them in turn and 8 then stays. An empty script
// is left alone.
void HeadbandLink::AdvanceScripts() {
    for (auto& [reading, values] : options.scripts)
        if (values.size() > 1) values.erase(values.begin());
}

std::int32_t HeadbandLink::ConnectionType() const {
    return peer->kind == Kind::Sensor ? SENSOR_TYPE : HEADBAND_TYPE;
}

signals::Moment HeadbandLink::Now() const {
    return {.seed = static_cast<std::uint32_t>(options.seed),
            .time = now,
            .worn = now - peer->since,
            .recorded = now - peer->eegSince.value_or(now)};
}

void HeadbandLink::Report(Listener listener, std::string method, platform::JavaArguments arguments) {
    due.events.push_back({listener, std::move(method), std::move(arguments)});
}

}  // namespace standins
