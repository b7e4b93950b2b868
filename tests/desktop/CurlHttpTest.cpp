/*
 * Runs the HTTP client against real servers on loopback, which live in this process and listen on
 * threads of their own. The fixture's server echoes requests, answers with the status named in the
 * path, redirects without end, or stalls half-way through a body until Cut is called. The test's
 * own thread drives the client: Fetch sends a request and finishes it, while the test that watches
 * progress calls Poll itself.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "desktop/http/CurlHttp.h"
#include "desktop/http/Redirects.h"
#include "standins/phone/packages/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using platform::HttpRequest;
using platform::HttpResponse;
using testing::HasSubstr;

/// Serves on loopback for as long as it lives.
class Listening {
public:
    // Members are initialized in the order of their declaration, so the port is bound and written
    // into url before the thread starts to listen. The wait makes sure that a stop soon afterwards
    // meets a running server.
    explicit Listening(httplib::Server& server, const std::string& scheme = "http")
        : url(scheme + "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
          server(server),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return. The thread is joined after that, when the members
    // are destroyed; without the stop the join would wait for ever.
    ~Listening() { server.stop(); }

    const std::string url;

private:
    httplib::Server& server;
    std::jthread thread;
};

// The answer holds the request line, then a line for each header, then the body, so a test can
// search the head and compare the end.
void Echo(const Request& request, Response& response) {
    response.body = request.method + ' ' + request.target + '\n';
    for (const auto& [name, value] : request.headers) response.body += name + ": " + value + '\n';
    response.body += request.body;
}

void AnswerAsAsked(const Request& request, Response& response) {
    // The status is the number in the path: "/307?to=/echo" answers 307 with the Location "/echo".
    response.status = std::stoi(request.matches[1]);
    response.body = "ten bytes.";
    if (request.has_param("to")) response.set_header("Location", request.get_param_value("to"));
}

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        server.Get("/echo", Echo).Post("/echo", Echo);
        server.Get(R"(/(\d+))", AnswerAsAsked).Post(R"(/(\d+))", AnswerAsAsked);
        server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        server.Get("/half", [this](const Request&, Response& response) {
            // Eight bytes are announced but only four are sent, which holds progress at a half.
            // Returning false then breaks off the answer.
            response.set_content_provider(8, "text/plain",
                                          [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("half", 4);
                                              isCut.wait(false);
                                              return false;
                                          });
        });
        // The server starts only after its handlers are set, as its thread reads them from then
        // on.
        url = listening.emplace(server).url;
    }
    // Handlers still waiting on isCut have to be let go before the members are destroyed, or the
    // server could not finish and the join of its thread would hang.
    ~CurlHttpTest() override { Cut(); }

    /// Ends the answers to "/half", which stall until then.
    void Cut() {
        isCut = true;
        isCut.notify_all();
    }

    HttpResponse Fetch(HttpRequest request) {
        const auto exchange = http.Send(std::move(request));
        http.Finish();
        return exchange->Response();
    }

    // Declared before the server and its thread, so that it outlives the handlers that wait on it.
    std::atomic<bool> isCut = false;
    httplib::Server server;
    std::optional<Listening> listening;
    std::string url;
    CurlHttp http;
};

TEST_F(CurlHttpTest, SendsTheRequestAsGivenButForLineBreaksInHeaders) {
    // Just over two megabytes with a zero byte near the end: a body taken for a C string would
    // lose "end".
    const std::string body = std::string(2 << 20, 'x') + '\0' + "end";
    const HttpResponse response = Fetch({"POST",
                                         url + "/echo?v=1 b",
                                         {{"content-type", "application/json"}, {"App", "a  1\r\nEvil: yes"}},
                                         body});
    ASSERT_TRUE(response.body.ends_with(body));
    // Without its line break the App value stays one header and cannot start a second one called
    // Evil. The check for Expect is there because curl adds that header to large posts of its own
    // accord.
    EXPECT_THAT(response.body.substr(0, response.body.size() - body.size()),
                AllOf(HasSubstr("POST /echo?v=1%20b\n"), HasSubstr("App: a  1Evil: yes\n"),
                      HasSubstr("content-type: application/json\n"), Not(HasSubstr("Expect"))));
}

TEST_F(CurlHttpTest, OnlyAStatusBelow400Succeeds) {
    // The 302 carries no Location here, so there is nothing to follow and the answer itself comes
    // back.
    for (const int status : {200, 302, 400, 504}) {
        const HttpResponse response = Fetch({.url = url + '/' + std::to_string(status)});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.Succeeded(), status < 400);
        EXPECT_THAT(response.statusLine, HasSubstr("HTTP/1.1 " + std::to_string(status)));
        EXPECT_EQ(response.body, "ten bytes.");
    }
}

TEST_F(CurlHttpTest, TheSizeLimitHoldsForBodiesAndNotForHead) {
    // The body is ten bytes long. The limit is inclusive, so 10 lets it through and 9 leaves no
    // answer at all. HEAD only announces the ten bytes, so a limit of 9 does not touch it.
    EXPECT_TRUE(Fetch({.url = url + "/200", .sizeLimit = 10}).Succeeded());
    EXPECT_FALSE(Fetch({.url = url + "/200", .sizeLimit = 9}).HasAnswer());
    EXPECT_EQ(Fetch({.method = "HEAD", .url = url + "/200", .sizeLimit = 9}).Header("content-length"), "10");
}

TEST_F(CurlHttpTest, PollingShowsProgressAndABodyCutShortFails) {
    auto abandoned = http.Send({.url = url + "/half"});
    const auto exchange = http.Send({.url = url + "/half"});
    while (exchange->Progress() == 0 && !exchange->IsDone()) http.Poll();
    EXPECT_EQ(exchange->Progress(), 0.5f);
    // Dropping one exchange while it is under way must not disturb the other.
    abandoned.reset();
    Cut();
    while (!exchange->IsDone()) http.Poll();
    EXPECT_FALSE(exchange->Response().HasAnswer());
    // The four bytes that did arrive are not handed out as if they were the body.
    EXPECT_EQ(exchange->Response().body, "");
}

TEST_F(CurlHttpTest, AStalledAnswerTimesOut) {
    http.stallTimeout = 1s;
    EXPECT_THAT(Fetch({.url = url + "/half"}).error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, PlainHttpIsOnlyForLoopbackAndPassesNoProxy) {
    for (const char* address : {"http://example.com/", "file:///etc/passwd", ""})
        EXPECT_THAT(Fetch({.url = address}).error, HasSubstr("neither https nor loopback"));

    // A request sent by way of this proxy address would fail. The no_proxy variables are cleared
    // because they could exempt loopback, and the test would then pass without proving anything.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_TRUE(Fetch({.url = url + "/200"}).Succeeded());
    unsetenv("http_proxy");
}

TEST_F(CurlHttpTest, ARedirectTakesNoSecretToAnotherHost) {
    httplib::Server otherServer;
    const Listening other(otherServer.Get("/echo", Echo).Post("/echo", Echo));
    const platform::HttpHeaders headers{{"Authorization", "secret"}, {"Key", "secret"}, {"User-Agent", "Me"}};

    // On the same host a 307 repeats the method, all headers and the body.
    EXPECT_THAT(Fetch({"POST", url + "/307?to=/echo", headers, "body"}).body,
                AllOf(HasSubstr("POST /echo"), HasSubstr("Key: secret"), testing::EndsWith("body")));
    // The other server differs only in its port, and that is enough to count as another host. The
    // 302 turns the POST into a GET without a body, and of the headers User-Agent still arrives.
    EXPECT_THAT(Fetch({"POST", url + "/302?to=" + other.url + "/echo", headers, "secret"}).body,
                AllOf(HasSubstr("GET /echo"), HasSubstr("User-Agent: Me"), Not(HasSubstr("secret"))));
    // A 307 would have to send the body on to the other host, so it is not followed.
    EXPECT_FALSE(Fetch({"POST", url + "/307?to=" + other.url + "/echo", headers, "secret"}).Succeeded());
}

TEST_F(CurlHttpTest, AnUnsafeOrEndlessRedirectFailsWithItsStatus) {
    for (const char* path : {"/302?to=http://example.com/", "/302?to=file:///etc/passwd", "/loop"}) {
        const HttpResponse response = Fetch({.url = url + path});
        EXPECT_EQ(response.status, 302) << path;
        EXPECT_FALSE(response.Succeeded()) << path;
    }
    // Plain loopback is allowed as a first address, but not as the target of a redirect from
    // https.
    EXPECT_FALSE(Redirected({.url = "https://example.com/"}, 302, "http://127.0.0.1/"));
}

TEST_F(CurlHttpTest, AnUntrustedCertificateIsRefused) {
    const support::TemporaryFolder folder;
    const std::string certificate = folder.Folder() + "/certificate.pem";
    const std::string key = folder.Folder() + "/key.pem";
    ASSERT_TRUE(standins::RunProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                                      "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                      key, "-out", certificate}));
    httplib::SSLServer secureServer(certificate.c_str(), key.c_str());
    const Listening secure(secureServer.Get("/echo", Echo), "https");

    const HttpResponse response = Fetch({.url = secure.url + "/echo"});
    EXPECT_FALSE(response.HasAnswer());
    EXPECT_THAT(response.error, HasSubstr("certificate"));

    // A client that is told to trust this certificate gets its answer, so the refusal above is due
    // to the certificate and not to a broken server.
    httplib::Client trusting(secure.url);
    trusting.set_ca_cert_path(certificate.c_str());
    EXPECT_TRUE(trusting.Get("/echo"));
}

}  // namespace
}  // namespace desktop
