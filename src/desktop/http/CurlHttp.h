#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/Http.h"

namespace desktop {

/// The HTTP client, on libcurl. It makes progress only when it is polled, and outlives its exchanges.
class CurlHttp final : public platform::Http {
public:
    std::chrono::seconds connectTimeout{10};
    /// A request fails when no byte has moved for this long.
    std::chrono::seconds stallTimeout{30};

    CurlHttp() = default;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;

    std::unique_ptr<platform::HttpExchange> Send(platform::HttpRequest request) override;

    /// Moves the bytes that are ready, without waiting. To be called once a frame.
    void Poll();
    /// Blocks until every request is done.
    void Finish();

private:
    class Exchange;

    void Perform();
    /// Tells whether a connection has become ready.
    bool AwaitSockets(std::chrono::milliseconds patience);

    /// libcurl's multi handle, made for the first request.
    void* multi = nullptr;
    std::vector<Exchange*> running;
};

}  // namespace desktop
