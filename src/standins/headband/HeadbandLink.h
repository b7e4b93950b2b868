#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/headband/Callback.h"
#include "standins/headband/HeadbandOptions.h"
#include "standins/headband/Signals.h"

namespace standins {

/// What can be told from outside of what the app has done with the plug-in.
struct HeadbandStatus {
    bool isScanning = false;
    /// Empty without a link.
    std::string connectedAddress;
    bool isEegOn = false;
    /// All that a headband has received since the launch, oldest first.
    std::vector<std::string> commands;
};

/// The plug-in's scan and its one link, for one launch of the app. It knows no threads and no Java: requests
/// change its state, and `Advance` says which callbacks have come due.
class HeadbandLink {
public:
    struct Due {
        /// News of the adapter, the scan and the link, whose order matters.
        Callbacks events;
        Callbacks readings;
    };

    /// Lost acknowledgements and scripts are used up in `options`.
    explicit HeadbandLink(HeadbandOptions& options) : options(options) {}

    /// The first call starts the plug-in, which heeds no request before that. `time` is in seconds.
    Due Advance(double time, bool isAdapterOn);

    void SetScanning(bool on);
    void ClearScanList() { nextScan = now; }
    void Connect(const std::string& address, int type);
    void Disconnect(const std::string& address);
    void Drop();
    void SetEeg(bool on);
    void Command(const std::string& command);

    std::optional<std::string> McuId(std::string_view connectId) const;
    std::string Environment() const;
    HeadbandStatus Status() const;

private:
    enum class Kind { Unknown, FirstGeneration, SecondGeneration, Sensor };

    struct Acknowledgement {
        double time;
        std::string text;
    };

    /// From the request to connect until the link ends.
    struct Peer {
        std::string address;
        Kind kind;
        /// When the request is answered, and so the start of the link.
        double since;
        bool isConnected = false;
        bool isSampling = true;
        bool measuresImpedance = false;
        std::optional<double> eegSince;
        double nextReading = 0;
        std::deque<Acknowledgement> acknowledgements;
    };

    static Kind KindAt(std::string_view address);

    void FollowAdapter(bool isOn);
    void Scan();
    void AnswerConnect();
    void Introduce();
    void KeepLink();
    void Acknowledge(const std::string& command);
    void Measure();
    void AdvanceScripts();

    bool IsConnected() const { return peer && peer->isConnected; }
    std::int32_t ConnectionType() const;
    signals::Moment Now() const;
    void Report(Listener listener, std::string method, platform::JavaArguments arguments = {});

    HeadbandOptions& options;
    double now = 0;
    /// As last reported; empty until the plug-in has started.
    std::optional<bool> adapterOn;
    bool isScanning = false;
    double nextScan = 0;
    std::optional<Peer> peer;
    std::vector<std::string> commands;
    Due due;
};

}  // namespace standins
