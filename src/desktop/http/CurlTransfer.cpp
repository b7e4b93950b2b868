/*
 * Carries one HTTP exchange on a libcurl easy handle. The constructor turns the request into
 * options, `Join` hands the handle to a multi handle, and libcurl then calls `OnHeader` and
 * `OnBody`, which fill `response` through the `self` pointer. Either callback ends the transfer by
 * setting `isTooLarge` and returning 0. Afterwards `TakeResponse` weighs the flags against
 * libcurl's result and moves the answer out, so it works once.
 */
#include "desktop/http/CurlTransfer.h"

#include <algorithm>

#include "formats/Text.h"
#include "formats/Url.h"

namespace desktop {
namespace {

constexpr long BUFFER_SIZE = 256 << 10;
constexpr std::size_t MOST_HEADERS = 200;
constexpr int FIRST_ERROR_STATUS = 400;

// Keeps a header to a single line: "a\r\nb" becomes "ab". A null byte goes too, since `AddHeader`
// passes a C string that would end there.
std::string OnOneLine(std::string text) {
    std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\0'; });
    return text;
}

}  // namespace

CurlTransfer::CurlTransfer(platform::HttpRequest request, std::chrono::seconds connectTimeout,
                           std::chrono::seconds stallTimeout)
    : request(std::move(request)) {
    SetAddress();
    SetMethod();
    SetHeaders();
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The parameter `request` hides the member and has already been moved from, hence
    // `this->request`. The request's own limit takes precedence over the general one.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(this->request.stallSeconds.value_or(stallTimeout.count())));
    // When a reused connection breaks, libcurl sends the request again unasked, even a POST.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Abandoning a request must not wait for a name server.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, BUFFER_SIZE);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
}

CurlTransfer::~CurlTransfer() {
    // The handle leaves the multi handle before its cleanup, and the header list goes last because
    // libcurl refers to it without copying.
    if (joined) curl_multi_remove_handle(joined, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headerLines);
}

bool CurlTransfer::Join(CURLM* multi) {
    if (curl_multi_add_handle(multi, handle) == CURLM_OK) joined = multi;
    return joined != nullptr;
}

float CurlTransfer::Progress() const {
    curl_off_t length = 0;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An unknown length arrives as -1 and counts as no progress; 50 bytes out of 200 give 0.25.
    return length > 0 ? std::min(1.0f, static_cast<float>(response.body.size()) / length) : 0;
}

platform::HttpResponse CurlTransfer::TakeResponse(CURLcode result) {
    // Comes first because a callback that returned 0 also shows up as a libcurl write error, whose
    // text would hide the real reason.
    if (isTooLarge) return {.error = "The answer is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (!areHeadersWhole || status < 200) return {.error = "The answer was cut short"};

    response.status = static_cast<int>(status);
    if (status >= FIRST_ERROR_STATUS) response.error = response.statusLine;
    return std::move(response);
}

std::string CurlTransfer::RedirectTarget() const {
    const char* target = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &target);
    return target ? target : "";
}

void CurlTransfer::SetAddress() {
    curl_easy_setopt(handle, CURLOPT_URL, formats::ReplaceAll(request.url, " ", "%20").c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy's own reply to CONNECT would otherwise reach `OnHeader` as if it belonged to the
    // answer.
    curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (formats::IsLoopbackAddress(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

void CurlTransfer::SetMethod() {
    if (request.method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer and does not copy the body, which therefore has to stay
        // unchanged in `request` until the transfer ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
}

void CurlTransfer::SetHeaders() {
    for (const auto& [name, rawValue] : request.headers) {
        const std::string value = OnOneLine(rawValue);
        // To libcurl "Name;" is an empty header, and "Name:" is none at all.
        AddHeader(OnOneLine(name) + (value.empty() ? ";" : ": " + value));
    }
    // With it, a large body would wait up to a second for the server's go-ahead.
    AddHeader("Expect:");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines);
}

void CurlTransfer::AddHeader(const std::string& line) {
    headerLines = curl_slist_append(headerLines, line.c_str());
}

std::size_t CurlTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::string line = OnOneLine({bytes, count});
    if (line.starts_with("HTTP/")) {
        // A status line starts the answer afresh, so the headers of an interim 100 do not mix with
        // those of the 200 that follows.
        transfer.response = {.statusLine = formats::Trim(line)};
        transfer.areHeadersWhole = false;
    } else if (line.empty()) {
        transfer.areHeadersWhole = true;
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        transfer.response.headers.emplace_back(line.substr(0, colon), formats::Trim(line.substr(colon + 1)));
    }
    transfer.isTooLarge = transfer.response.headers.size() > MOST_HEADERS;
    return transfer.isTooLarge ? 0 : count;
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // Tested before appending, so the body stays within the limit: with 90 bytes held and a limit
    // of 100, 10 more pass and 11 end the transfer.
    transfer.isTooLarge = transfer.response.body.size() + count > transfer.request.sizeLimit;
    if (transfer.isTooLarge) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

}  // namespace desktop
