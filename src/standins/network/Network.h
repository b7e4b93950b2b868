#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace standins {

/// The way from a headless phone to its servers, on the virtual clock. A step carries each new request to
/// the real client, one at a time, and waits for its answer; the app then gets that answer after a delay in
/// virtual time. So runs repeat exactly, however busy the machine is.
class Network final : public platform::Http {
public:
    /// A request that makes no progress for this long fails, as it would in the real client.
    static constexpr float STALL_SECONDS = 30;

    /// What befalls the requests whose path holds `pathPiece`, even those already under way.
    struct Trouble {
        std::string pathPiece;
        /// They do not reach the server.
        bool hangs = false;
        /// Added to the network's latency.
        float delaySeconds = 0;
        /// How long the answer's body takes to come. A HEAD's answer, which has none, comes at once.
        float downloadSeconds = 0;
        /// The progress at which the body stops coming; never for a HEAD.
        float stallsAt = 1;
    };

    struct Record {
        platform::HttpRequest request;
        /// With the query.
        std::string path;
        /// What the server answered, or 0.
        int status = 0;
    };

    /// Makes a request and blocks until it is done.
    using Carrier = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    explicit Network(Carrier carrier) : carrier(std::move(carrier)) {}

    /// While it is off every request fails without an answer, even one under way.
    bool isOn = true;
    /// Seconds from a request to its answer.
    float latency = 0;
    std::vector<Trouble> troubles;

    std::unique_ptr<platform::HttpExchange> Send(platform::HttpRequest request) override;
    void Advance(float seconds);

    /// Every request that the app has made.
    const std::vector<Record>& Records() const { return records; }
    int Count(std::string_view method, std::string_view pathPiece) const;

private:
    struct Flight;
    class Exchange;

    void Advance(Flight& flight, float seconds);
    Trouble TroubleFor(const std::string& path) const;

    const Carrier carrier;
    std::vector<Record> records;
    std::vector<std::weak_ptr<Flight>> flights;
};

}  // namespace standins
