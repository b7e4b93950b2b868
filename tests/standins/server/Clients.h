#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "desktop/DiskFiles.h"
#include "standins/server/Server.h"
#include "support/TemporaryFolder.h"

/// Clients of the stand-in server for its tests: a fixture that runs one, and raw sockets that load it.
namespace standins::clients {

using namespace std::chrono_literals;

inline constexpr const char* KEY = "the-key";
inline constexpr const char* PASSWORD = "quiet river";

inline constexpr const char* HEALTH = "registration/health";
inline constexpr const char* MENTAL_STATE = "api/common/uploadMentalStateSession";
inline constexpr const char* TRACKER = "api/maruva/uploadQIRATrackerSession";

inline const nlohmann::json TRACKER_SESSION =
    nlohmann::json::parse(R"({"mentalState":"5,6","avgAttention":1,"avgRelaxation":2,
    "avgMentalWorkload":3,"avgHeartRate":60,"avgSPO2":98,"moodAtStart":"","moodAtEnd":"","duration":60,
    "startTime":"2025-03-02T09:00:00Z","endTime":"2025-03-02T09:01:00Z",
    "dateTimeUploaded":"2025-03-02T09:01:01Z","kelviruneVersion":"2","kelviruneMCUID":"AB"})");

/// Leaves the process this many free file handles: its limit is lowered, and the handles under it that are
/// free now are taken, as they may lie between those open.
class HandleLimit {
public:
    explicit HandleLimit(int spare) {
        rlim_t highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            highest = std::max<rlim_t>(highest, std::stoul(entry.path().filename()));
        getrlimit(RLIMIT_NOFILE, &before);
        const rlimit limit{highest + 1 + spare, before.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
        const auto take = [] { return open("/dev/null", O_RDONLY | O_CLOEXEC); };
        for (int filler = take(); filler >= 0; filler = take()) fillers.push_back(filler);
        for (; spare > 0 && !fillers.empty(); --spare, fillers.pop_back()) close(fillers.back());
    }
    ~HandleLimit() {
        for (const int filler : fillers) close(filler);
        setrlimit(RLIMIT_NOFILE, &before);
    }

private:
    rlimit before{};
    std::vector<int> fillers;
};

/// Of all the process's threads.
inline std::chrono::microseconds CpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](timeval part) {
        return std::chrono::seconds(part.tv_sec) + std::chrono::microseconds(part.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

/// Of the process's memory, in bytes: what is resident now, or at the peak since it was last forgotten.
inline std::size_t Resident(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stoul(line.substr(field.size())) << 10;
    return 0;
}

/// What a crowd of clients costs the server, while only `spare` file handles are free: how long the one
/// that asks waits for its answer, the process's CPU time over that wait and a second more, in which the
/// crowd stays, and the most memory that it held over that time beyond what it held before.
struct Cost {
    std::chrono::steady_clock::duration waited{};
    std::chrono::steady_clock::duration held{};
    std::chrono::microseconds busy{};
    std::size_t addedBytes = 0;
};

inline constexpr std::optional<int> ALL_HANDLES;

inline Cost CostOf(std::optional<int> spare, const std::function<void()>& gatherAndAsk) {
    std::optional<HandleLimit> limit;
    if (spare) limit.emplace(*spare);
    // Forgets the peak of resident memory, so that the next is that of what follows.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t before = Resident("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::microseconds startBusy = CpuTime();
    gatherAndAsk();
    const auto waited = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return {waited, std::chrono::steady_clock::now() - start, CpuTime() - startBusy,
            Resident("VmHWM:") - std::min(before, Resident("VmHWM:"))};
}

/// All that comes until the end of the connection, taken a little at a time.
inline std::string Slowly(int socket) {
    std::string text;
    std::array<char, 16 << 10> part{};
    for (ssize_t count = 0; (count = recv(socket, part.data(), part.size(), 0)) > 0;) {
        text.append(part.data(), count);
        std::this_thread::sleep_for(2ms);
    }
    return text;
}

/// Sends each client the text without waiting, until all is sent or nothing more goes for a while.
inline void Push(const std::vector<int>& clients, std::string_view text) {
    std::vector<std::size_t> sent(clients.size());
    for (auto quiet = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - quiet < 300ms;) {
        for (std::size_t client = 0; client < clients.size(); ++client) {
            const std::string_view rest = text.substr(sent[client]);
            const ssize_t count =
                send(clients[client], rest.data(), std::min<std::size_t>(rest.size(), 1 << 20),
                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0) quiet = std::chrono::steady_clock::now();
            sent[client] =
                count < 0 && errno != EAGAIN ? text.size() : sent[client] + std::max<ssize_t>(count, 0);
        }
        if (std::ranges::all_of(sent, [&](std::size_t size) { return size == text.size(); })) return;
        std::this_thread::sleep_for(1ms);
    }
}

/// What comes until the end of the first line, or until the socket's time for receiving runs out.
inline std::string FirstLine(int socket) {
    std::string text;
    char byte = 0;
    while (!text.ends_with("\r\n") && recv(socket, &byte, 1, 0) == 1) text += byte;
    return text;
}

struct Reply {
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;

    Reply(const httplib::Result& result)
        : status(result ? result->status : 0), body(result ? result->body : "") {}
    nlohmann::json Json() const { return nlohmann::json::parse(body); }
    nlohmann::json operator[](const char* key) const { return Json()[key]; }
};

class ServerFixture : public testing::Test, protected support::TemporaryFolder {
protected:
    ServerFixture() { Restart(); }

    void Restart() {
        server.emplace(files, options);
        server->Start();
    }

    sockaddr_in Address() const { return {AF_INET, htons(Port()), {htonl(INADDR_LOOPBACK)}}; }
    int Port() const { return std::stoi(server->Url().substr(server->Url().rfind(':') + 1)); }
    httplib::Client Client() const { return httplib::Client("127.0.0.1", Port()); }
    /// Connected, and sent the text. It waits at most the patience for each answer.
    int Connect(std::string_view text, timeval patience = {.tv_sec = 15, .tv_usec = 0}) const {
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address = Address();
        connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        send(client, text.data(), text.size(), MSG_NOSIGNAL);
        return client;
    }
    httplib::Headers Headers(const std::string& token) const {
        return {{"BRELIN-API-KEY", key}, {"Authorization", "Bearer " + token}};
    }

    Reply Get(const std::string& path, const std::string& token = "") {
        return Client().Get('/' + path, Headers(token));
    }
    Reply PostText(const std::string& path, const std::string& body, const std::string& token = "") {
        return Client().Post('/' + path, Headers(token), body, "application/json");
    }
    Reply Post(const std::string& path, const nlohmann::json& body, const std::string& token = "") {
        return PostText(path, body.dump(), token);
    }
    Reply LogIn(const std::string& email, const std::string& password = PASSWORD) {
        return Client().Post("/api/login", Headers(""),
                             httplib::Params{{"emailAddress", email}, {"password", password}});
    }
    Reply Reset(const std::string& email) {
        return Client().Post("/registration/resetPassword",
                             httplib::Params{{"emailAddress", email}, {"name", ""}});
    }
    std::string Join(const std::string& email) {
        server->CreateAccount({.email = email}, PASSWORD);
        return LogIn(email)["access_token"];
    }

    desktop::DiskFiles files{Folder(), Folder()};
    Server::Options options{.folder = Folder() + "/server", .apiKey = KEY, .isThrowaway = true};
    std::optional<Server> server;
    std::string key = KEY;
};

}  // namespace standins::clients
