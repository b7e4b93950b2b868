#pragma once

#include <memory>
#include <string>

#include "account/Prelude.h"
#include "account/server/Form.h"
#include "account/server/Secrets.h"
#include "platform/Http.h"

namespace account {

using platform::HttpHeaders;
using platform::HttpRequest;
using platform::HttpResponse;

/// The statuses that the app tells apart.
constexpr int FOUND = 302;
constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
constexpr int GATEWAY_TIMEOUT = 504;

/// One line about how a request ended. It never holds a password or a token.
void LogOutcome(const HttpResponse& answer, const Secrets& secrets);

/// Sends the request and waits for its end; stopping the task abandons it. `useErrorHandler` logs the
/// outcome.
TaskOf<HttpResponse> Exchange(HttpRequest request, bool useErrorHandler);

/// A request that runs on an `HTTP` component, whether or not anyone still waits for it.
class WebRequest {
public:
    bool IsDone() const { return state->done; }
    /// Empty until it is done.
    const HttpResponse& Response() const { return state->response; }
    /// For `const HttpResponse answer = co_await request.Answer();`.
    TaskOf<HttpResponse> Answer() const { return AnswerOf(*this); }

private:
    friend class HTTP;

    struct State {
        bool done = false;
        HttpResponse response;
    };

    static TaskOf<HttpResponse> AnswerOf(WebRequest request);

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// Runs requests, and counts the time since one of them last ended. Acting on `TimedOut` is up to the caller.
class HTTP : public Component {
public:
    float timeLimit = 5;

    WebRequest Send(HttpRequest request, bool useErrorHandler);
    WebRequest GET(const std::string& url, bool useErrorHandler);
    WebRequest GET(const std::string& url, const std::string& api, HttpHeaders headers, bool useErrorHandler);
    /// The body is the URL-encoded form.
    WebRequest POST(const std::string& url, const std::string& api, const Form& post, bool useErrorHandler);
    WebRequest POST(const std::string& url, const std::string& api, std::string post, HttpHeaders headers,
                    bool useErrorHandler);

    /// Keeps the seconds counted so far.
    void startCountdown();
    /// Also resets the count.
    void stopCountdown();
    bool TimedOut() const { return timedOut; }

private:
    void OnFrame() override;

    Task WaitForRequest(HttpRequest request, bool useErrorHandler, WebRequest handle);

    float timeout = 0;
    bool startTimer = false;
    bool timedOut = false;
};

}  // namespace account
