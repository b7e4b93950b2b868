#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Clients.h"
#include "standins/server/http/Exchange.h"
#include "standins/server/http/LoopbackPort.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MARUVA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MARUVA_SANITIZED 1
#endif
#endif

namespace standins {
namespace {

using namespace clients;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using nlohmann::json;
using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Lt;
using testing::StartsWith;

// The sanitizers keep freed memory for a while, so that what stays resident says nothing under them, and
// make the server's work several times slower: the limits on how long a crowd's work may take stretch by
// that much under them, and hold as they stand in a plain build.
#ifdef MARUVA_SANITIZED
constexpr bool KEEPS_FREED_MEMORY = true;
constexpr int SLOWER = 5;
#else
constexpr bool KEEPS_FREED_MEMORY = false;
constexpr int SLOWER = 1;
#endif

constexpr std::size_t MiB = 1 << 20;
constexpr std::size_t GiB = 1 << 30;
constexpr const char* OK = "HTTP/1.1 200 OK\r\n";
constexpr const char* STATUS_OK = "HTTP/1.1 200 OK";
constexpr const char* EMAIL = "load@example.com";
/// About the size of the largest sound of the bundle, and out of step with the parts in which it is read.
constexpr std::size_t BUNDLE_BYTES = 27'000'007;
constexpr const char* BUNDLE_PATH = "/content/maruva_a_1";
/// What a client that never reads leaves room for.
constexpr int SMALL_BUFFER = 4 << 10;
constexpr timeval PATIENCE{.tv_sec = 8 * SLOWER, .tv_usec = 0};
/// Of health, long enough past its limit to tell by how much it missed.
constexpr timeval HEALTH_PATIENCE{.tv_sec = 5 * SLOWER, .tv_usec = 0};

long long Milliseconds(Clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

/// A client's socket, closed when this goes.
class Handle {
public:
    Handle() = default;
    explicit Handle(int handle) : handle(handle) {}
    Handle(Handle&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Handle() {
        if (handle >= 0) close(handle);
    }

    operator int() const { return handle; }

private:
    int handle = -1;
};

/// A client that sends its request in parts, which others may share so that the client holds little, and
/// listens for the answer.
struct Talk {
    std::vector<std::string_view> parts;
    /// When it connects and begins to send: at once unless set.
    Clock::time_point startAt{};
    Handle socket;
    std::size_t part = 0;
    std::size_t sentOfPart = 0;
    /// The start of the answer: answers here are short.
    std::string heard;
    /// When the answer's first line had come whole.
    std::optional<Clock::time_point> answeredAt;
    /// When the server closed the connection, or it broke.
    std::optional<Clock::time_point> endedAt;

    bool IsSent() const { return part == parts.size(); }
    bool IsAnswered() const { return answeredAt.has_value(); }
    bool IsOver() const { return endedAt.has_value(); }
    /// Without its end.
    std::string FirstLine() const { return heard.substr(0, heard.find("\r\n")); }
};

/// Health's first line, and how long it took to come from the moment of connecting.
struct Asked {
    std::string line;
    Clock::duration waited{};
};

/// Whether the server's end of the client's connection is still established. It leaves that state as soon as
/// the server shuts or closes it, though the client hears of that only once it has taken what came before.
bool IsOpenAtServer(int client) {
    sockaddr_in near{};
    sockaddr_in far{};
    socklen_t size = sizeof near;
    getsockname(client, reinterpret_cast<sockaddr*>(&near), &size);
    size = sizeof far;
    if (getpeername(client, reinterpret_cast<sockaddr*>(&far), &size) != 0) return false;
    // The kernel's table writes an address as the number that its bytes make in memory, a port as a number.
    const auto entry = [](const sockaddr_in& address) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%08X:%04X", address.sin_addr.s_addr,
                      ntohs(address.sin_port));
        return std::string(text.data());
    };
    const std::string server = entry(far);
    const std::string mine = entry(near);
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (local == server && remote == mine) return state == "01";
    }
    return false;
}

/// Without taking any of what has come.
bool IsClosed(int client) {
    pollfd watched{.fd = client, .events = POLLRDHUP};
    poll(&watched, 1, 0);
    return (watched.revents & (POLLHUP | POLLERR | POLLRDHUP)) != 0 || !IsOpenAtServer(client);
}

/// The length that the head of an answer declares, if it has one.
std::optional<std::size_t> ContentLength(std::string head) {
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view FIELD = "\r\ncontent-length:";
    const std::size_t at = head.find(FIELD);
    if (at == std::string::npos) return std::nullopt;
    return std::stoul(head.substr(at + FIELD.size()));
}

class LoadTest : public ServerFixture {
protected:
    /// Waits at most the patience to connect, to send, and for each answer.
    static Handle Open(timeval patience = PATIENCE, int receiveBuffer = 0) {
        Handle client(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        // Set before connecting, so that the window that the client offers is small too.
        if (receiveBuffer > 0)
            setsockopt(client, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        return client;
    }
    void Dial(int client) const {
        const sockaddr_in address = Address();
        connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    Handle Ask(std::string_view request, int receiveBuffer = 0) const {
        Handle client = Open(PATIENCE, receiveBuffer);
        Dial(client);
        send(client, request.data(), request.size(), MSG_NOSIGNAL);
        return client;
    }

    Asked AskHealth(const Handle& client = Open(HEALTH_PATIENCE)) const {
        constexpr std::string_view REQUEST = "GET /registration/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        const auto start = Clock::now();
        Dial(client);
        send(client, REQUEST.data(), REQUEST.size(), MSG_NOSIGNAL);
        std::string line = clients::FirstLine(client);
        return {std::move(line), Clock::now() - start};
    }

    static std::string UploadHead(std::string_view path, std::size_t length, const std::string& token) {
        return "POST /" + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nBRELIN-API-KEY: " + KEY +
               "\r\nAuthorization: Bearer " + token +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
    }

    /// Puts the file in the store's folder, and gives its bytes: patterned, so that a part out of place
    /// shows.
    const std::string& OfferBundle() {
        bundle.resize(BUNDLE_BYTES);
        for (std::size_t at = 0; at < bundle.size(); ++at) bundle[at] = static_cast<char>(at % 251);
        files.CreateFolder(Folder() + "/content");
        files.Append(Folder() + BUNDLE_PATH, bundle);
        return bundle;
    }

    /// Sends what each has to send and takes what comes, waiting on none of them, until `isDone` holds or the
    /// deadline passes. One whose connection has ended or broken counts as sent.
    void Converse(std::vector<Talk>& talks, Clock::time_point deadline, const std::function<bool()>& isDone) {
        std::vector<pollfd> polled;
        std::vector<Talk*> polledTalks;
        for (auto now = Clock::now(); !isDone() && now < deadline; now = Clock::now()) {
            auto wakeAt = std::min(deadline, now + 50ms);
            polled.clear();
            polledTalks.clear();
            for (Talk& talk : talks) {
                if (talk.endedAt) continue;
                if (talk.socket < 0 && talk.startAt > now) {
                    wakeAt = std::min(wakeAt, talk.startAt);
                    continue;
                }
                if (talk.socket < 0) {
                    talk.socket = Open();
                    Dial(talk.socket);
                }
                const short events = talk.IsSent() ? POLLIN : POLLIN | POLLOUT;
                polled.push_back({.fd = talk.socket, .events = events});
                polledTalks.push_back(&talk);
            }
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - now).count();
            poll(polled.data(), polled.size(), static_cast<int>(std::max<long long>(wait, 0)));
            for (std::size_t index = 0; index < polled.size(); ++index) {
                Talk& talk = *polledTalks[index];
                if ((polled[index].revents & POLLOUT) != 0) SendSome(talk);
                if ((polled[index].revents & (POLLIN | POLLHUP | POLLERR)) != 0) Hear(talk);
            }
        }
    }

    /// The sanitizers take a file handle to check the type of an object the first time they meet it, and take
    /// a check that finds no handle for a fault. Has the server fail once to open a file while handles
    /// remain, as it fails for want of them: a socket's name in the store's folder is there but cannot be
    /// opened.
    void FailToOpenAFile() {
        constexpr const char* UNOPENABLE = "content/maruva_a_0";
        const Handle listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        const std::string path = Folder() + '/' + UNOPENABLE;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        EXPECT_EQ(Get(UNOPENABLE).status, 500);
        unlink(path.c_str());
    }

    std::string bundle;

private:
    static void SendSome(Talk& talk) {
        for (int turn = 0; turn < 4 && !talk.IsSent(); ++turn) {
            const std::string_view rest = talk.parts[talk.part].substr(talk.sentOfPart);
            const ssize_t count = rest.empty() ? 0
                                               : send(talk.socket, rest.data(), std::min(rest.size(), MiB),
                                                      MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
            if (count < 0) {
                talk.part = talk.parts.size();
                return;
            }
            talk.sentOfPart += count;
            if (talk.sentOfPart == talk.parts[talk.part].size()) {
                ++talk.part;
                talk.sentOfPart = 0;
            }
        }
    }

    void Hear(Talk& talk) {
        const ssize_t count = recv(talk.socket, received.data(), received.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (count <= 0) {
            // What it had yet to send goes nowhere now.
            talk.endedAt = Clock::now();
            talk.part = talk.parts.size();
            return;
        }
        if (talk.heard.size() < received.size()) talk.heard.append(received.data(), count);
        if (!talk.answeredAt && talk.heard.find("\r\n") != std::string::npos) talk.answeredAt = Clock::now();
    }

    std::array<char, 64 << 10> received{};
};

TEST_F(LoadTest, SixtyFourWholeBodiesOfTheLimitAtOnceAreAllAnsweredWhileHealthIsAndHoldUnderAGibibyte) {
    constexpr int CLIENTS = 64;
    constexpr auto ALLOWED = 20s * SLOWER;
    const std::string head =
        "POST /registration HTTP/1.1\r\nHost: 127.0.0.1\r\nBRELIN-API-KEY: the-key\r\n"
        "Content-Type: application/json\r\nContent-Length: " +
        std::to_string(MAX_REQUEST_BYTES) + "\r\n\r\n";
    // One body for all: the client's own memory stays out of the figure.
    const std::string body(MAX_REQUEST_BYTES, ' ');
    std::vector<Talk> talks(CLIENTS);
    for (Talk& talk : talks) talk.parts = {head, body};

    Asked health;
    const Cost cost = CostOf(ALL_HANDLES, [&] {
        const auto start = Clock::now();
        // Once the crowd is under way.
        std::thread asking([&] {
            std::this_thread::sleep_for(200ms);
            health = AskHealth();
        });
        Converse(talks, start + ALLOWED, [&] { return std::ranges::all_of(talks, &Talk::IsAnswered); });
        asking.join();
    });
    const auto answered = std::ranges::count_if(
        talks, [](const Talk& talk) { return talk.answeredAt && talk.heard.starts_with("HTTP/1.1 "); });
    EXPECT_EQ(answered, CLIENTS) << "answered with a status line within " << ALLOWED / 1s << " s";
    EXPECT_EQ(health.line, OK);
    EXPECT_LT(health.waited, 2s * SLOWER) << "health waited " << Milliseconds(health.waited) << " ms";
    EXPECT_LT(cost.addedBytes, GiB) << "held " << cost.addedBytes / MiB << " MiB more at the peak, for "
                                    << CLIENTS * MAX_REQUEST_BYTES / MiB << " MiB sent";
}

TEST_F(LoadTest,
       SixtyFourMentalStateUploadsOfTheLimitTwentyMillisecondsApartAreAllStoredAndLeaveLittleResident) {
    constexpr int UPLOADS = 64;
    constexpr auto APART = 20ms;
    constexpr std::string_view OPENING = R"({"mentalState":")";
    constexpr std::string_view CLOSING = R"(","sessionEvents":""})";
    constexpr std::string_view SAMPLE = "0.512,0.634,0|";
    constexpr std::size_t NUMBER = 6;
    const std::string token = Join(EMAIL);
    // The same for all, so that the client holds one body's worth. Each ends with its own number, as the
    // server stores an upload that it already has only once.
    std::string shared(OPENING);
    const std::size_t sharedSize = MAX_REQUEST_BYTES - NUMBER - CLOSING.size();
    while (shared.size() < sharedSize) shared += SAMPLE;
    shared.resize(sharedSize);
    std::vector<std::string> ends(UPLOADS);
    const std::string head = UploadHead(MENTAL_STATE, MAX_REQUEST_BYTES, token);
    std::vector<Talk> talks(UPLOADS);
    for (int upload = 0; upload < UPLOADS; ++upload) {
        // Of one length for all.
        ends[upload] = '|' + std::to_string(10'000 + upload) + std::string(CLOSING);
        talks[upload].parts = {head, shared, ends[upload]};
    }

    Asked health;
    Clock::time_point lastAnswer;
    const Cost cost = CostOf(ALL_HANDLES, [&] {
        const auto first = Clock::now();
        // Bounds a server that never answers.
        const auto until = first + 90s * SLOWER;
        for (int upload = 0; upload < UPLOADS; ++upload) talks[upload].startAt = first + upload * APART;
        Converse(talks, until, [&] { return std::ranges::all_of(talks, &Talk::IsSent); });
        health = AskHealth();
        Converse(talks, until, [&] { return std::ranges::all_of(talks, &Talk::IsOver); });
        lastAnswer = Clock::now();
        for (const Talk& talk : talks)
            if (talk.endedAt) lastAnswer = std::max(lastAnswer, *talk.endedAt);
    });

    std::set<int> stored;
    std::map<std::string, int> answers;
    for (const Talk& talk : talks) {
        ++answers[talk.FirstLine()];
        const std::size_t bodyAt = talk.heard.find("\r\n\r\n");
        const json answer =
            json::parse(talk.heard.substr(std::min(bodyAt + 4, talk.heard.size())), nullptr, false);
        if (talk.heard.starts_with(OK) && answer.is_object() && answer["id"].is_number())
            stored.insert(answer["id"].get<int>());
    }
    std::ostringstream tally;
    for (const auto& [line, count] : answers) tally << count << " x '" << line << "' ";
    EXPECT_EQ(stored.size(), std::size_t{UPLOADS}) << "with distinct ids; answers: " << tally.str();
    EXPECT_EQ(health.line, OK);
    EXPECT_LT(health.waited, 2s * SLOWER) << "health waited " << Milliseconds(health.waited) << " ms";
    EXPECT_LT(cost.addedBytes, GiB) << "held " << cost.addedBytes / MiB << " MiB more at the peak, for "
                                    << UPLOADS * MAX_REQUEST_BYTES / MiB << " MiB sent";

    std::this_thread::sleep_until(lastAnswer + 10s);
    const std::size_t resident = Resident("VmRSS:");
    std::cout << "Resident 10 s after the last answer: " << resident / MiB << " MiB"
              << (KEEPS_FREED_MEMORY ? ", not checked, as the sanitizers keep freed memory" : "") << '\n';
    if constexpr (!KEEPS_FREED_MEMORY) {
        EXPECT_LT(resident, 400 * MiB) << "resident 10 s after the last answer: " << resident / MiB << " MiB";
    }
}

TEST_F(LoadTest, WholeUploadsThatWaitTheirTurnForRoomInTheSpoolAreAllTaken) {
    // Enough that the last wait longer than one that holds room may send nothing.
    constexpr int UPLOADS = 40;
    options.limits.spooledBytes = 2 * MAX_REQUEST_BYTES;
    Restart();
    const std::string token = Join(EMAIL);
    std::string padded = TRACKER_SESSION.dump();
    padded.resize(MAX_REQUEST_BYTES, ' ');
    const std::string head = UploadHead(TRACKER, MAX_REQUEST_BYTES, token);
    std::vector<Talk> talks(UPLOADS);
    for (Talk& talk : talks) talk.parts = {head, padded};
    Converse(talks, Clock::now() + 20s * SLOWER, [&] { return std::ranges::all_of(talks, &Talk::IsOver); });
    EXPECT_EQ(std::ranges::count(talks, std::string(STATUS_OK), &Talk::FirstLine), UPLOADS);
}

TEST_F(LoadTest, BesideStalledUploadsWholeOnesAreAnsweredInTime) {
    struct Crowd {
        int count;
        std::size_t length;
        /// Of the body, what each sends before it stalls.
        std::size_t sent;
    };
    const Crowd crowds[] = {
        {40, 8 << 20, (8 << 20) - 1},
        // More than the spool has room for, were each to send what it announces.
        {70, MAX_REQUEST_BYTES, 100 << 10},
    };
    const std::string token = Join(EMAIL);
    for (const auto& [count, length, sent] : crowds) {
        SCOPED_TRACE(std::to_string(count) + " stalled after " + std::to_string(sent) + " bytes");
        Restart();
        const std::string stall =
            "POST /" + std::string(TRACKER) +
            " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) +
            "\r\n\r\n" + std::string(sent, ' ');
        std::vector<Handle> stalled;
        std::vector<int> sockets;
        for (int client = 0; client < count; ++client) {
            stalled.push_back(Open());
            Dial(stalled.back());
            sockets.push_back(stalled.back());
        }
        Push(sockets, stall);

        struct Case {
            std::size_t size;
            Clock::duration allowed;
        };
        const Case cases[] = {{8 << 10, 2s * SLOWER}, {MAX_REQUEST_BYTES, 3s * SLOWER}};
        for (const auto& [size, allowed] : cases) {
            SCOPED_TRACE(std::to_string(size) + " bytes");
            std::string padded = TRACKER_SESSION.dump();
            padded.resize(size, ' ');
            const std::string head = UploadHead(TRACKER, size, token);
            std::vector<Talk> whole(1);
            whole[0].parts = {head, padded};
            const auto start = Clock::now();
            Converse(whole, start + allowed + 1s, [&] { return whole[0].answeredAt.has_value(); });
            const auto waited = whole[0].answeredAt.value_or(Clock::now()) - start;
            EXPECT_EQ(whole[0].FirstLine(), STATUS_OK);
            EXPECT_LT(waited, allowed) << (whole[0].answeredAt ? "answered after " : "no answer in ")
                                       << Milliseconds(waited) << " ms";
        }
    }
}

TEST_F(LoadTest, NeverReadDownloadsOfTheBundleHoldUpNoHealthCheckThoughHandlesRunShort) {
    struct Case {
        int clients;
        int handles;
    };
    const Case cases[] = {{600, 1024}, {1100, 1024}, {150, 256}};
    const auto most = std::ranges::max(cases, {}, [](const Case& one) { return one.clients + one.handles; });
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    struct Restore {
        rlimit limit;
        ~Restore() { setrlimit(RLIMIT_NOFILE, &limit); }
    } const restore{before};
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    // The clients, health's, the server's and some for the rest of the process.
    const rlim_t needed = open + most.clients + 1 + most.handles + 64;
    if (before.rlim_max < needed)
        GTEST_SKIP() << "the hard limit of " << before.rlim_max << " file handles cannot hold "
                     << most.clients << " clients and " << most.handles << " handles for the server";
    // Raised for the clients: the limit that the server runs short of is set after they are open.
    const rlimit raised{std::max(before.rlim_cur, needed), before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &raised);
    OfferBundle();
    const std::string ask = "GET " + std::string(BUNDLE_PATH) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    for (const auto& [count, handles] : cases) {
        SCOPED_TRACE(std::to_string(count) + " clients with " + std::to_string(handles) + " handles");
        Restart();
        // Opens its database, and has the sanitizers see its errors, before handles run short.
        ASSERT_EQ(Get(HEALTH).status, 200);
        FailToOpenAFile();
        std::vector<Handle> idle;
        for (int client = 0; client < count; ++client) idle.push_back(Open(PATIENCE, SMALL_BUFFER));
        const Handle asking = Open(HEALTH_PATIENCE);
        Asked health;
        {
            const HandleLimit limit(handles);
            for (const Handle& client : idle) {
                Dial(client);
                send(client, ask.data(), ask.size(), MSG_NOSIGNAL);
            }
            health = AskHealth(asking);
        }
        EXPECT_EQ(health.line, OK);
        EXPECT_LT(health.waited, 2s * SLOWER) << "health waited " << Milliseconds(health.waited) << " ms";
    }
}

TEST_F(LoadTest, WhenHandlesRunShortTheIdlestAnswersMakeRoomAndOneNearlyTakenComesWhole) {
    constexpr int IDLE = 200;
    constexpr int LATE = 60;
    constexpr int HANDLES = 256;
    // More than the reader's buffer holds, but less than that and what the server may queue unsent: its
    // answer has been written whole, but not yet taken.
    constexpr std::size_t PAUSED_BEFORE_END = 150'000;
    const std::string& bytes = OfferBundle();
    ASSERT_EQ(Get(HEALTH).status, 200);
    FailToOpenAFile();
    const std::string ask = "GET " + std::string(BUNDLE_PATH) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<Handle> idle;
    for (int client = 0; client < IDLE + LATE; ++client) idle.push_back(Open(PATIENCE, SMALL_BUFFER));
    const Handle reader = Open(PATIENCE, 64 << 10);

    std::string heard;
    {
        const HandleLimit limit(HANDLES);
        for (int client = 0; client < IDLE; ++client) {
            Dial(idle[client]);
            send(idle[client], ask.data(), ask.size(), MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(1s);
        Dial(reader);
        send(reader, ask.data(), ask.size(), MSG_NOSIGNAL);
        std::array<char, 64 << 10> part{};
        const auto readUpTo = [&](std::size_t size) {
            while (heard.size() < size) {
                const ssize_t count =
                    recv(reader, part.data(), std::min(part.size(), size - heard.size()), 0);
                if (count <= 0) return;
                heard.append(part.data(), count);
            }
        };
        readUpTo(bytes.size() - PAUSED_BEFORE_END);
        std::this_thread::sleep_for(1500ms);
        // Each needs room, which the idlest answers make.
        for (int client = IDLE; client < IDLE + LATE; ++client) {
            Dial(idle[client]);
            send(idle[client], ask.data(), ask.size(), MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(500ms);
        readUpTo(SIZE_MAX);
    }
    const std::size_t bodyAt = heard.find("\r\n\r\n");
    ASSERT_NE(bodyAt, std::string::npos);
    EXPECT_EQ(heard.size() - bodyAt - 4, bytes.size()) << "of the answer nearly taken";
    EXPECT_TRUE(heard.ends_with(bytes));
}

TEST_F(LoadTest, UploadsThatComeTogetherWhileHandlesRunShortWaitForThemAndAreAllTaken) {
    constexpr int UPLOADS = 200;
    // Fewer than the uploads: each has its connection, and would have a file for what is written aside.
    constexpr int HANDLES = 128;
    constexpr std::size_t LENGTH = 1 << 20;
    const std::string token = Join(EMAIL);
    files.CreateFolder(Folder() + "/content");
    FailToOpenAFile();
    std::string padded = TRACKER_SESSION.dump();
    padded.resize(LENGTH, ' ');
    const std::string head = UploadHead(TRACKER, LENGTH, token);
    std::vector<Talk> talks(UPLOADS);
    for (Talk& talk : talks) {
        talk.parts = {head, padded};
        talk.socket = Open();
        Dial(talk.socket);
    }
    // Once health is answered, the server has taken every connection before it.
    ASSERT_EQ(AskHealth().line, OK);
    {
        const HandleLimit limit(HANDLES);
        Converse(talks, Clock::now() + 20s * SLOWER,
                 [&] { return std::ranges::all_of(talks, &Talk::IsOver); });
    }
    std::map<std::string, int> answers;
    for (const Talk& talk : talks) ++answers[talk.FirstLine()];
    std::ostringstream tally;
    for (const auto& [line, count] : answers) tally << count << " x '" << line << "' ";
    EXPECT_EQ(answers[STATUS_OK], UPLOADS) << tally.str();
}

TEST_F(LoadTest, AConnectionIsClosedWhenItsClientIsSilentOrTakesNothingForTheTimeAllowedButASlowReaderIsNot) {
    constexpr auto STALL = 2s;
    options.limits.stall = STALL;
    Restart();
    const std::string& bytes = OfferBundle();
    const std::string ask = "GET " + std::string(BUNDLE_PATH) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    struct Case {
        const char* what;
        std::string request;
        Clock::duration allowed;
    };
    const Case cases[] = {
        {"a download that takes nothing", ask, STALL},
        {"a connection that sends nothing", "", std::chrono::seconds(LoopbackPort::IDLE_SECONDS)}};
    struct Watched {
        Handle client;
        Clock::time_point from;
        std::optional<Clock::duration> closedAfter;
    };
    std::vector<Watched> watched;
    auto until = Clock::now();
    for (const Case& one : cases) {
        const auto from = Clock::now();
        watched.push_back({Ask(one.request, SMALL_BUFFER), from, std::nullopt});
        until = std::max(until, from + one.allowed + 2s);
    }
    // Meanwhile, and with little room, so that the server often finds no room to write.
    std::string slowly;
    std::thread reading([&] { slowly = Slowly(Ask(ask, 64 << 10)); });
    while (Clock::now() < until &&
           std::ranges::any_of(watched, [](const Watched& one) { return !one.closedAfter; })) {
        for (Watched& one : watched)
            if (!one.closedAfter && IsClosed(one.client)) one.closedAfter = Clock::now() - one.from;
        std::this_thread::sleep_for(10ms);
    }
    reading.join();

    for (std::size_t index = 0; index < watched.size(); ++index) {
        SCOPED_TRACE(cases[index].what);
        const long long allowed = Milliseconds(cases[index].allowed);
        // -1 for one still open at the end of the watch.
        const long long closedAfter =
            watched[index].closedAfter ? Milliseconds(*watched[index].closedAfter) : -1;
        EXPECT_THAT(closedAfter, AllOf(Ge(allowed), Lt(allowed + 1000))) << "closed after (ms)";
    }
    EXPECT_THAT(slowly.substr(0, 20), StartsWith(OK));
    EXPECT_TRUE(slowly.ends_with("\r\n\r\n" + bytes)) << "the slow reader got " << slowly.size() << " bytes";
}

TEST_F(LoadTest, ASecondRequestRightAfterADownloadCutsNoneOfItWhenReadAtSixteenMegabytesASecond) {
    const std::string& bytes = OfferBundle();
    const Handle client = Ask("GET " + std::string(BUNDLE_PATH) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Sent once the answer has begun, when the server has read the first request and not this one.
    constexpr std::string_view SECOND = "GET /registration/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::string heard;
    std::size_t bodyAt = std::string::npos;
    std::optional<std::size_t> length;
    int error = 0;
    std::array<char, 16 << 10> part{};
    for (const auto until = Clock::now() + 20s; Clock::now() < until;) {
        const ssize_t count = recv(client, part.data(), part.size(), 0);
        if (count <= 0) {
            error = count < 0 ? errno : 0;
            break;
        }
        if (heard.empty()) send(client, SECOND.data(), SECOND.size(), MSG_NOSIGNAL);
        heard.append(part.data(), count);
        if (bodyAt == std::string::npos && (bodyAt = heard.find("\r\n\r\n")) != std::string::npos) {
            bodyAt += 4;
            length = ContentLength(heard.substr(0, bodyAt));
        }
        if (length && heard.size() >= bodyAt + *length) break;
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_THAT(heard.substr(0, 20), StartsWith(OK));
    EXPECT_EQ(length, bytes.size());
    const std::string body = heard.substr(std::min(bodyAt, heard.size()), bytes.size());
    EXPECT_TRUE(body == bytes) << "took " << body.size() << " of " << bytes.size() << " bytes, then "
                               << (error != 0 ? std::strerror(error) : "the end");
}

TEST_F(LoadTest, AHeadOffersByteRangesOnlyWhereAGetHonoursThem) {
    const std::string& bytes = OfferBundle();
    const httplib::Result head = Client().Head(BUNDLE_PATH);
    ASSERT_TRUE(head);
    const std::string offered = head->get_header_value("Accept-Ranges");
    if (offered != "bytes") {
        EXPECT_THAT(offered, AnyOf("", "none"));
        return;
    }
    const Reply first = Client().Get(BUNDLE_PATH, {{"Range", "bytes=0-99"}});
    EXPECT_EQ(first.status, 206);
    EXPECT_TRUE(first.body == bytes.substr(0, 100)) << "got " << first.body.size() << " bytes";
    const Reply beyond =
        Client().Get(BUNDLE_PATH, {{"Range", "bytes=" + std::to_string(bytes.size()) + "-"}});
    EXPECT_EQ(beyond.status, 416);
}

}  // namespace
}  // namespace standins
