/*
 * Puts a loopback port under more connections than it has workers, over real sockets. Echo is the
 * handler that the port runs for a request, while Connect and Answer play the client. The first
 * half checks that each client gets its own bytes back, five times over. The second leaves
 * connections open on purpose and measures how long destroying the port takes.
 */
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "standins/server/http/LoopbackPort.h"

namespace standins {
namespace {

using namespace std::chrono_literals;

/// Sends back the request, then waits for the client to end.
std::unique_ptr<Unsent> Echo(int socket, const Arrived& request) {
    // MSG_NOSIGNAL makes a send to a closed connection return an error; without it, SIGPIPE could
    // end the whole process.
    send(socket, request.Memory().data(), request.Memory().size(), MSG_NOSIGNAL);
    char byte = 0;
    // Ends when the client shuts down its side or the socket fails. A client that does neither
    // keeps the worker here, which the second half of the test relies on.
    while (recv(socket, &byte, 1, 0) == 1) {
    }
    return nullptr;
}

/// Connected, and sent the text in two parts. It gives up on an answer after ten seconds.
int Connect(int port, std::string_view text, bool isDone) {
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // The 19 bytes of the test's request split into "GET /a HT" and the rest, so the port has to
    // put a request together from pieces.
    const std::size_t half = text.size() / 2;
    send(client, text.data(), half, MSG_NOSIGNAL);
    std::this_thread::sleep_for(1ms);
    send(client, text.data() + half, text.size() - half, MSG_NOSIGNAL);
    // Closes only the sending side: Echo's wait ends, and the answer can still be read.
    if (isDone) shutdown(client, SHUT_WR);
    return client;
}

/// Up to the end of the connection.
std::string Answer(int client) {
    std::string text;
    char byte = 0;
    while (recv(client, &byte, 1, 0) == 1) text += byte;
    close(client);
    return text;
}

TEST(PortThreads, MoreClientsThanWorkersAreAllServedAndAStopEndsThoseUnderWayAtOnce) {
    constexpr std::string_view REQUEST = "GET /a HTTP/1.1\r\n\r\n";
    std::optional<LoopbackPort> port(std::in_place, 0, Echo, testing::TempDir(), LoopbackPort::Limits());
    const int clientCount = 2 * LoopbackPort::MAX_WORKERS;
    std::vector<std::string> answers(clientCount);
    {
        // Leaving this scope joins the threads, so the answers are complete before they are
        // compared. Each thread writes only to its own string.
        std::vector<std::jthread> clients;
        for (std::string& answer : answers)
            clients.emplace_back([&] {
                for (int round = 0; round < 5; ++round)
                    answer += Answer(Connect(port->Port(), REQUEST, true));
            });
    }
    std::string fiveTimes;
    for (int round = 0; round < 5; ++round) fiveTimes += REQUEST;
    EXPECT_EQ(answers, std::vector<std::string>(clientCount, fiveTimes));

    std::vector<int> unfinished;
    for (int client = 0; client < clientCount; ++client)
        unfinished.push_back(Connect(port->Port(), REQUEST, false));
    char byte = 0;
    // One echoed byte from each of these shows that its handler has run and is now waiting for a
    // client that will not end by itself.
    for (std::size_t client = 0; client < LoopbackPort::MAX_WORKERS; ++client)
        ASSERT_EQ(recv(unfinished[client], &byte, 1, 0), 1);
    const auto start = std::chrono::steady_clock::now();
    port.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    for (const int client : unfinished) close(client);
}

}  // namespace
}  // namespace standins
