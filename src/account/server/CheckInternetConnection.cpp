/*
 * Sends one health request and reduces its outcome to three codes. PingServer checks for the
 * answer once a frame, keeps the code in pingServerResult for later questions and also returns it.
 */
#include "account/server/CheckInternetConnection.h"

#include "account/session/Profile.h"
#include "engine/scene/SceneDirector.h"

namespace account {
namespace {

// A 302 redirect counts as reachable, since the server did answer.
int ResultOf(const HttpResponse& answer) {
    if (answer.Succeeded() || answer.status == FOUND) return CheckInternetConnection::REACHABLE;
    LogDebug("No Internet Connection");
    return answer.status == GATEWAY_TIMEOUT ? CheckInternetConnection::TIMED_OUT
                                            : CheckInternetConnection::UNREACHABLE;
}

}  // namespace

void CheckInternetConnection::OnCreate() {
    // A later copy switches itself off, leaving the first one as the instance.
    if (instance) return SetEnabled(false);
    instance = *this;
    Scenes().KeepAcrossScenes(Owner());
}

TaskOf<int> CheckInternetConnection::PingServer() {
    HttpRequest request;
    request.url = Profile::Instance()->Url() + API_PING;
    const auto exchange = Device().http.Send(std::move(request));
    // At half a second a frame, this gives up after ten frames, and the result is TIMED_OUT.
    for (float waited = 0; !exchange->IsDone() && waited < WAIT_TIMEOUT; waited += FrameTime()) {
        co_await NextFrame();
    }

    if (exchange->IsDone()) LogOutcome(exchange->Response(), Secrets());
    pingServerResult = exchange->IsDone() ? ResultOf(exchange->Response()) : TIMED_OUT;
    if (pingServerResult == REACHABLE) LogDebug("PING SUCCESS!");
    if (pingServerResult == TIMED_OUT) LogDebug("Request Timed Out. Ping again");
    co_return pingServerResult;
}

}  // namespace account
