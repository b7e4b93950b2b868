/*
 * Checks when simulated requests reach their server and when their answers arrive, under delays,
 * hangs and stalls. Time moves by Run in quarter seconds, and served counts the requests that
 * reached the handler.
 */
#include <gtest/gtest.h>

#include "standins/network/Network.h"

namespace standins {
namespace {

class NetworkTest : public testing::Test {
protected:
    auto Get(const std::string& path) { return network.Send({.url = "https://example.com" + path}); }

    void Run(float seconds) {
        // A quarter is exact in binary, so multiples of it take exactly the expected number of
        // steps.
        for (; seconds > 0; seconds -= 0.25f) network.Advance(0.25f);
    }

    int served = 0;
    Network network{[this](const platform::HttpRequest&) {
        ++served;
        return platform::HttpResponse{.status = 200};
    }};
};

TEST_F(NetworkTest, TheServerActsAtOnceAndItsAnswerComesAfterTheLatency) {
    network.latency = 1.5f;
    network.troubles = {{.pathPiece = "late", .delaySeconds = 1}};
    const auto late = Get("/late");
    const auto prompt = Get("/prompt");
    // The returned handle is dropped at once, and the request never reaches the server: served
    // stays at 2.
    Get("/abandoned");
    Run(1.25f);
    EXPECT_EQ(served, 2);
    EXPECT_FALSE(prompt->Response().HasAnswer());
    Run(0.25f);
    EXPECT_TRUE(prompt->Response().Succeeded());
    // Its own delay adds to the latency: 1.5 + 1 = 2.5 seconds, against 1.5 for the other.
    EXPECT_FALSE(late->IsDone());
    Run(1);
    EXPECT_TRUE(late->IsDone());
    EXPECT_EQ(served, 2);
}

TEST_F(NetworkTest, AHungRequestTimesOutUnlessTheNetworkRecovers) {
    network.troubles = {{.hangs = true}};
    const auto first = Get("/");
    Run(1);
    const auto second = Get("/");
    Run(Network::STALL_SECONDS - 1);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(first->Response().HasAnswer());
    network.troubles.clear();
    Run(0.25f);
    // Sent a second after the first, it is still waiting when the trouble ends.
    EXPECT_TRUE(second->Response().Succeeded());
    EXPECT_EQ(served, 1);
}

TEST_F(NetworkTest, ADownloadCreepsStallsAndFailsWithTheNetwork) {
    network.troubles = {{.downloadSeconds = 4}, {.stallsAt = 0.5f}};
    const auto download = Get("/");
    // Asking for its size gets no body, which could creep or stall.
    const auto size = network.Send({.method = "HEAD", .url = "https://example.com/"});
    Run(1);
    EXPECT_EQ(download->Progress(), 0.25f);
    EXPECT_TRUE(size->Response().Succeeded());
    Run(10);
    // At a quarter per second it reaches the half after two seconds and then stays there.
    EXPECT_EQ(download->Progress(), 0.5f);
    network.isOn = false;
    Run(0.25f);
    EXPECT_TRUE(download->IsDone());
    EXPECT_FALSE(download->Response().HasAnswer());
}

}  // namespace
}  // namespace standins
