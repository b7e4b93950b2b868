#pragma once

#include <chrono>
#include <string>

#include <curl/curl.h>

#include "platform/Http.h"

namespace desktop {

/// One request and its answer, on a connection of their own. It follows no redirect.
class CurlTransfer {
public:
    CurlTransfer(platform::HttpRequest request, std::chrono::seconds connectTimeout,
                 std::chrono::seconds stallTimeout);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    /// Starts it, if it can.
    bool Join(CURLM* multi);

    const CURL* Handle() const { return handle; }
    const platform::HttpRequest& Request() const { return request; }
    float Progress() const;

    /// These two are for a transfer that has ended.
    platform::HttpResponse TakeResponse(CURLcode result);
    /// An absolute address, or empty.
    std::string RedirectTarget() const;

private:
    void SetAddress();
    void SetMethod();
    void SetHeaders();
    void AddHeader(const std::string& line);

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    const platform::HttpRequest request;
    platform::HttpResponse response;
    bool areHeadersWhole = false;
    bool isTooLarge = false;

    CURL* const handle = curl_easy_init();
    CURLM* joined = nullptr;
    curl_slist* headerLines = nullptr;
};

}  // namespace desktop
