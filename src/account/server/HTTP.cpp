/*
 * Sends HTTP requests as tasks and logs how they ended. GET and POST lead to Send, which returns a
 * handle at once while WaitForRequest carries on; the two share one state, through which the
 * response arrives. A countdown common to the component's requests runs beside them and cancels
 * nothing.
 */
#include "account/server/HTTP.h"

namespace account {

void LogOutcome(const HttpResponse& answer, const Secrets& secrets) {
    if (answer.Succeeded()) {
        LogDebug("WWW Ok!: {}", secrets.Loggable(answer.body));
    } else if (!answer.HasAnswer()) {
        // Tested before the statuses, which mean something only once an answer came. Other
        // failures, such as a 404, log nothing.
        LogDebug("No Internet Connection");
    } else if (answer.status == GATEWAY_TIMEOUT) {
        LogDebug("Request Timed Out. Ping again");
    } else if (answer.status == UNAUTHORIZED) {
        LogDebug("Authentication Failed. Please relog in");
    }
}

TaskOf<HttpResponse> Exchange(HttpRequest request, bool useErrorHandler) {
    // Must be built before the request is moved away on the next line.
    const Secrets secrets(request);
    const auto exchange = Device().http.Send(std::move(request));
    co_await Until([&] { return exchange->IsDone(); });
    if (useErrorHandler) LogOutcome(exchange->Response(), secrets);
    co_return exchange->Response();
}

// Takes the handle by value, so the waiting task itself keeps the shared state alive even if the
// caller drops its own.
TaskOf<HttpResponse> WebRequest::AnswerOf(WebRequest request) {
    co_await Until([&] { return request.IsDone(); });
    co_return request.Response();
}

WebRequest HTTP::GET(const std::string& url, bool useErrorHandler) {
    return Send({.url = url}, useErrorHandler);
}

WebRequest HTTP::GET(const std::string& url, const std::string& api, HttpHeaders headers,
                     bool useErrorHandler) {
    return Send({.url = url + api, .headers = std::move(headers)}, useErrorHandler);
}

WebRequest HTTP::POST(const std::string& url, const std::string& api, const Form& post,
                      bool useErrorHandler) {
    return POST(url, api, EncodeForm(post), {{"Content-Type", FORM_CONTENT_TYPE}}, useErrorHandler);
}

WebRequest HTTP::POST(const std::string& url, const std::string& api, std::string post, HttpHeaders headers,
                      bool useErrorHandler) {
    return Send({.method = "POST", .url = url + api, .headers = std::move(headers), .body = std::move(post)},
                useErrorHandler);
}

WebRequest HTTP::Send(HttpRequest request, bool useErrorHandler) {
    WebRequest handle;
    Start(WaitForRequest(std::move(request), useErrorHandler, handle));
    return handle;
}

Task HTTP::WaitForRequest(HttpRequest request, bool useErrorHandler, WebRequest handle) {
    startCountdown();
    handle.state->response = co_await Exchange(std::move(request), useErrorHandler);
    // Set after the response, so whoever sees the request done also finds its answer.
    handle.state->done = true;
    stopCountdown();
}

void HTTP::startCountdown() {
    startTimer = true;
    timedOut = false;
}

void HTTP::stopCountdown() {
    startTimer = false;
    timedOut = false;
    timeout = 0;
}

void HTTP::OnFrame() {
    if (!startTimer) return;
    timeout += FrameTime();
    // With the limit of 5 and frames of half a second, the tenth frame reaches 5 exactly and the
    // eleventh sets the flag.
    if (timeout > timeLimit) timedOut = true;
}

}  // namespace account
