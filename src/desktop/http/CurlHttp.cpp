/*
 * Runs HTTP requests on one curl multi handle without threads of its own. `Send` starts an
 * exchange, and transfers then advance only inside `Poll` or `Finish`. Both go through `Perform`,
 * which hands each finished transfer to the exchange that owns it. That exchange either begins the
 * next hop or ends and leaves `running`.
 */
#include "desktop/http/CurlHttp.h"

#include <algorithm>

#include "desktop/http/CurlTransfer.h"
#include "desktop/http/Redirects.h"
#include "formats/Url.h"

namespace desktop {

using namespace std::chrono_literals;
using platform::HttpRequest;
using platform::HttpResponse;

constexpr int MOST_REDIRECTS = 8;
/// The share of a frame that a fast download may take.
constexpr auto POLLING_BUDGET = 3ms;

/// One transfer after another, for as long as the answers redirect.
class CurlHttp::Exchange final : public platform::HttpExchange {
public:
    Exchange(CurlHttp& client, HttpRequest request) : client(client) { Begin(std::move(request)); }
    // `running` holds plain pointers, so an exchange dropped midway must take itself out. The
    // client must therefore outlive its exchanges.
    ~Exchange() override { std::erase(client.running, this); }

    bool IsDone() const override { return !transfer; }
    // Once done, this is 1 with an answer and 0 without.
    float Progress() const override { return transfer ? transfer->Progress() : response.HasAnswer(); }
    const HttpResponse& Response() const override { return response; }

    bool Owns(const CURL* handle) const { return transfer && transfer->Handle() == handle; }

    void Conclude(CURLcode result) {
        HttpResponse answer = transfer->TakeResponse(result);
        const std::string target = answer.HasAnswer() ? transfer->RedirectTarget() : "";
        if (target.empty()) return End(std::move(answer));

        std::optional<HttpRequest> next = Redirected(transfer->Request(), answer.status, target);
        // Eight redirects are followed and the ninth ends the exchange. A refused one is not
        // counted.
        if (next && ++redirects <= MOST_REDIRECTS) return Begin(std::move(*next));
        answer.error = next ? "Too many redirects" : "The redirect is not safe to follow";
        End(std::move(answer));
    }

private:
    void Begin(HttpRequest request) {
        // Redirects pass through here too, so each hop's address is checked and not just the
        // first.
        if (!formats::IsSecureAddress(request.url))
            return End({.error = "The address is neither https nor loopback"});
        transfer =
            std::make_unique<CurlTransfer>(std::move(request), client.connectTimeout, client.stallTimeout);
        if (!transfer->Join(client.multi)) End({.error = "The request cannot be started"});
    }

    void End(HttpResponse last) {
        response = std::move(last);
        transfer.reset();
        // Finds nothing when the constructor fails, as `Send` has not listed the exchange yet.
        std::erase(client.running, this);
    }

    CurlHttp& client;
    std::unique_ptr<CurlTransfer> transfer;
    HttpResponse response;
    int redirects = 0;
};

CurlHttp::~CurlHttp() {
    if (multi) curl_multi_cleanup(multi);
}

std::unique_ptr<platform::HttpExchange> CurlHttp::Send(HttpRequest request) {
    // A static is initialized once per process, however many clients there are.
    [[maybe_unused]] static const CURLcode ONCE = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi) multi = curl_multi_init();
    auto exchange = std::make_unique<Exchange>(*this, std::move(request));
    // An exchange that failed at once must not be listed, or `Finish` would wait for it forever.
    if (!exchange->IsDone()) running.push_back(exchange.get());
    return exchange;
}

void CurlHttp::Poll() {
    const auto deadline = std::chrono::steady_clock::now() + POLLING_BUDGET;
    while (!running.empty()) {
        Perform();
        // Goes on only while data is waiting and the budget lasts, so a call performs at least
        // once and does not wait for the network.
        if (std::chrono::steady_clock::now() >= deadline || !AwaitSockets(0ms)) return;
    }
}

void CurlHttp::Finish() {
    while (!running.empty()) {
        AwaitSockets(100ms);
        Perform();
    }
}

void CurlHttp::Perform() {
    int left = 0;
    curl_multi_perform(multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // Looked up afresh for each message, since `Conclude` may remove an entry from `running`.
        const auto owner = std::ranges::find_if(
            running, [&](const Exchange* exchange) { return exchange->Owns(message->easy_handle); });
        if (message->msg == CURLMSG_DONE && owner != running.end()) (*owner)->Conclude(message->data.result);
    }
}

bool CurlHttp::AwaitSockets(std::chrono::milliseconds patience) {
    int ready = 0;
    // Unlike `curl_multi_wait`, this also sleeps when there is no socket to watch, which keeps
    // `Finish` from spinning.
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(patience.count()), &ready);
    return ready > 0;
}

}  // namespace desktop
