/*
 * Runs the server on a local port and overlaps requests at a chosen point, the hashing of a
 * password. The server calls the gate's Pass before it hashes; a test arms the gate, sends a
 * request, waits until that is held, and sends others meanwhile. Requests go out on their own
 * threads, so the test can await their replies in whatever order it needs.
 */
#include <atomic>
#include <future>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "desktop/DiskFiles.h"
#include "standins/server/Server.h"
#include "support/TemporaryFolder.h"

namespace standins {
namespace {

using namespace std::chrono_literals;

constexpr const char* KEY = "the-key";
constexpr const char* ANN = "ann@example.com";
constexpr const char* PASSWORD = "quiet river";
/// Far longer than a request takes, even under a sanitizer on a busy machine.
constexpr auto PATIENCE = 10s;

/// Holds the next hash or check of a password, once armed, until it is let go: meanwhile its request waits
/// where the password is hashed, however long that is.
class HashGate {
public:
    void HoldNext() { isArmed = true; }
    void WaitUntilHolding() { holding.get_future().wait(); }
    // The test and the fixture's destructor may both call this; the exchange keeps the promise
    // from being set twice, which would throw.
    void LetGo() {
        if (!isLetGo.exchange(true)) letGo.set_value();
    }

    void Pass() {
        // Disarms as it tests, so one request is held and those that hash during the hold go
        // straight through.
        if (!isArmed.exchange(false)) return;
        holding.set_value();
        // Gives up after 60 seconds, so a request that nobody lets go does not wait for ever.
        released.wait_for(6 * PATIENCE);
    }

private:
    std::atomic<bool> isArmed = false;
    std::atomic<bool> isLetGo = false;
    std::promise<void> holding;
    std::promise<void> letGo;
    // Must be declared after letGo, from which it is initialised.
    std::shared_future<void> released = letGo.get_future().share();
};

struct Reply {
    int status = 0;
    std::string body;
};

class ServerThreads : public testing::Test, protected support::TemporaryFolder {
protected:
    ServerThreads() {
        server.Start(0);
        server.CreateAccount({.email = ANN}, PASSWORD);
    }
    // Runs before the members are destroyed, so a test that failed early does not leave a request
    // in the gate while the server goes down.
    ~ServerThreads() override { gate.LetGo(); }

    /// On a thread of its own.
    std::future<Reply> Send(const std::string& method, const std::string& path, const std::string& body = "",
                            const std::string& contentType = "", const std::string& token = "") {
        const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
        // Captures copies, because the thread can outlive the arguments. The future's destructor
        // waits for the thread, so a reply that Await gave up on still delays the end of the test.
        return std::async(std::launch::async, [=] {
            httplib::Client client("127.0.0.1", port);
            const httplib::Headers headers{{"BRELIN-API-KEY", KEY}, {"Authorization", "Bearer " + token}};
            const httplib::Result result = method == "GET"
                                               ? client.Get('/' + path, headers)
                                               : client.Post('/' + path, headers, body, contentType);
            return result ? Reply{result->status, result->body} : Reply{};
        });
    }
    std::future<Reply> SendForm(const std::string& path, const httplib::Params& form) {
        return Send("POST", path, httplib::detail::params_to_query_str(form),
                    "application/x-www-form-urlencoded");
    }
    std::future<Reply> LogIn(const std::string& password) {
        return SendForm("api/login", {{"emailAddress", ANN}, {"password", password}});
    }

    /// Waits no longer than `PATIENCE`; a status of 0 means that no answer came by then.
    static Reply Await(std::future<Reply>& reply) {
        return reply.wait_for(PATIENCE) == std::future_status::ready ? reply.get() : Reply{};
    }

    // The gate and the files are declared before the server so that they outlive it: its hashing
    // hook calls the gate.
    HashGate gate;
    desktop::DiskFiles files{Folder(), Folder()};
    Server server{
        files, {.folder = Folder() + "/server", .apiKey = KEY, .isThrowaway = true, .beforeHashing = [this] {
                    gate.Pass();
                }}};
};

TEST_F(ServerThreads, APasswordBeingHashedHoldsUpNoOtherRequest) {
    gate.HoldNext();
    std::future<Reply> reset = SendForm("registration/resetPassword", {{"emailAddress", ANN}});
    gate.WaitUntilHolding();

    std::future<Reply> health = Send("GET", "registration/health");
    EXPECT_EQ(Await(health).status, 200);
    std::future<Reply> login = LogIn(PASSWORD);
    EXPECT_EQ(Await(login).status, 200);

    gate.LetGo();
    EXPECT_EQ(Await(reset).status, 200);
    EXPECT_TRUE(server.LastTemporaryPassword());
}

TEST_F(ServerThreads, AResetForAnAddressWithoutAnAccountHashesNothing) {
    gate.HoldNext();
    std::future<Reply> reset =
        SendForm("registration/resetPassword", {{"emailAddress", "nobody@example.com"}});
    // The gate is armed, so a hash would hold the request until Await gave up with a status of 0.
    // A 404 in time shows that there was none.
    EXPECT_EQ(Await(reset).status, 404);
}

TEST_F(ServerThreads, ALoginCheckedAgainstAPasswordChangedMeanwhileIsCheckedAgain) {
    std::future<Reply> first = LogIn(PASSWORD);
    const std::string token = nlohmann::json::parse(Await(first).body)["access_token"];

    gate.HoldNext();
    std::future<Reply> second = LogIn(PASSWORD);
    // This login carries the right password when it is held; the change below overtakes it. The
    // gate is already disarmed, so the change can hash its own password.
    gate.WaitUntilHolding();
    std::future<Reply> change =
        Send("POST", "api/common/updateUserInfo",
             R"({"emailAddress":"ann@example.com","name":"Ann","password":"new password"})",
             "application/json", token);
    EXPECT_EQ(Await(change).status, 200);

    gate.LetGo();
    // The old password was right when the login was sent, but the answer must go by the one that
    // holds now.
    EXPECT_EQ(Await(second).status, 401);
    std::future<Reply> third = LogIn("new password");
    EXPECT_EQ(Await(third).status, 200);
}

}  // namespace
}  // namespace standins
