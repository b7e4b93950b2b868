/*
 * Simulates HTTP traffic in steps of time. `Send` logs a request and shares a `Flight` between the
 * exchange handed to the caller and the network, which keeps a weak reference; dropping the
 * exchange thus abandons the request. `Advance` gets the answer from `carrier`, holds it back for
 * latency and troubles, and raises the progress until the flight is done or has failed.
 */
#include "standins/network/Network.h"

#include <algorithm>

#include "formats/Text.h"
#include "formats/Url.h"

namespace standins {

using platform::HttpResponse;

struct Network::Flight {
    std::size_t recordIndex = 0;
    /// What the server has answered, which the app sees only once the flight is done.
    std::optional<HttpResponse> answer;
    float age = 0;
    float idleSeconds = 0;
    float progress = 0;
    bool isDone = false;

    void Fail(std::string error) {
        answer = {.error = std::move(error)};
        isDone = true;
    }
};

class Network::Exchange final : public platform::HttpExchange {
public:
    const std::shared_ptr<Flight> flight = std::make_shared<Flight>();

    bool IsDone() const override { return flight->isDone; }
    float Progress() const override { return flight->progress; }
    const HttpResponse& Response() const override { return flight->isDone ? *flight->answer : nothing; }

private:
    const HttpResponse nothing;
};

std::unique_ptr<platform::HttpExchange> Network::Send(platform::HttpRequest request) {
    auto exchange = std::make_unique<Exchange>();
    // An index rather than a pointer, as `records` grows while flights are under way.
    exchange->flight->recordIndex = records.size();
    flights.push_back(exchange->flight);
    // The path has to be read before the request is moved into the record.
    std::string path = formats::UrlPath(request.url);
    records.push_back({std::move(request), std::move(path)});
    return exchange;
}

void Network::Advance(float seconds) {
    // Finished and abandoned flights go first, since the loop dereferences each lock without
    // checking it.
    std::erase_if(flights, [](const auto& flight) { return flight.expired() || flight.lock()->isDone; });
    for (const std::weak_ptr<Flight>& flight : flights) Advance(*flight.lock(), seconds);
}

int Network::Count(std::string_view method, std::string_view pathPiece) const {
    return static_cast<int>(std::ranges::count_if(records, [&](const Record& record) {
        return record.request.method == method && formats::Contains(record.path, pathPiece);
    }));
}

void Network::Advance(Flight& flight, float seconds) {
    if (!isOn) return flight.Fail("The network is off");

    Record& record = records[flight.recordIndex];
    // Looked up again at each step, so a change of `troubles` affects requests already under way.
    Trouble trouble = TroubleFor(record.path);
    // The answer to a HEAD has no body to creep or to stall.
    if (record.request.method == "HEAD") {
        trouble.downloadSeconds = 0;
        trouble.stallsAt = 1;
    }
    if (!flight.answer && !trouble.hangs) {
        // Asked once and ahead of the delay, so the status is on record before the app sees the
        // answer.
        flight.answer = carrier(record.request);
        record.status = flight.answer->status;
    }

    flight.age += seconds;
    flight.idleSeconds += seconds;
    const bool isAnswerDue = !trouble.hangs && flight.age >= latency + trouble.delaySeconds;
    if (isAnswerDue && flight.progress < trouble.stallsAt) {
        // A step of 0.5 seconds in a download of 2 adds a quarter; without a download time the
        // whole arrives in one step.
        const float share = trouble.downloadSeconds > 0 ? seconds / trouble.downloadSeconds : 1;
        flight.progress = std::min(flight.progress + share, trouble.stallsAt);
        flight.idleSeconds = 0;
        flight.isDone = flight.progress >= 1;
    }
    // This limits silence, not duration, as progress resets `idleSeconds`. A timeout replaces an
    // answer already fetched, while the record keeps its status.
    const float patience = record.request.stallSeconds.value_or(STALL_SECONDS);
    if (flight.idleSeconds >= patience) flight.Fail("The request timed out");
}

// Matching troubles combine: delays of 1 and 2 make 3, and the earliest stall wins.
Network::Trouble Network::TroubleFor(const std::string& path) const {
    Trouble all;
    for (const Trouble& trouble : troubles) {
        if (!formats::Contains(path, trouble.pathPiece)) continue;
        all.hangs |= trouble.hangs;
        all.delaySeconds += trouble.delaySeconds;
        all.downloadSeconds += trouble.downloadSeconds;
        all.stallsAt = std::min(all.stallsAt, trouble.stallsAt);
    }
    return all;
}

}  // namespace standins
