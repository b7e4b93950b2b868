#include "standins/server/http/LoopbackPort.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standins {
namespace {

using Clock = std::chrono::steady_clock;

/// How long accepting pauses when it fails, as for want of file handles, unless a connection closes first.
constexpr auto BACKOFF = std::chrono::milliseconds(250);

void SwitchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

/// Gives the port that was taken.
int Listen(int socket, int port) {
    // Takes a port back from its closed connections, though never from another listener.
    SwitchOn(socket, SOL_SOCKET, SO_REUSEADDR);
    SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket, name, size) != 0 || listen(socket, SOMAXCONN) != 0 ||
        getsockname(socket, name, &size) != 0)
        throw std::system_error(errno, std::generic_category(),
                                "cannot listen on port " + std::to_string(port));
    return ntohs(address.sin_port);
}

/// A connection that has yet to send anything.
struct Waiting {
    int handle;
    Clock::time_point deadline;
};

/// Gives whether any was closed.
bool CloseExpired(std::vector<Waiting>& waiting, Clock::time_point now) {
    const auto expired =
        std::ranges::stable_partition(waiting, [&](const Waiting& one) { return one.deadline > now; });
    for (const Waiting& one : expired) close(one.handle);
    waiting.erase(expired.begin(), expired.end());
    return !expired.empty();
}

/// Takes all the connections that are there. Gives false when one cannot be taken, as for want of handles.
bool AcceptAll(int socket, std::vector<Waiting>& waiting) {
    while (true) {
        const int connection = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            waiting.push_back({connection, Clock::now() + std::chrono::seconds(LoopbackPort::IDLE_SECONDS)});
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        else if (errno != ECONNABORTED && errno != EINTR)
            return false;
    }
}

/// Until the time, or for ever for the latest one.
int MillisecondsUntil(Clock::time_point time, Clock::time_point now) {
    if (time == Clock::time_point::max()) return -1;
    if (time <= now) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time - now).count());
}

}  // namespace

LoopbackPort::Handle::Handle(int handle) : handle(handle) {
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "cannot open a handle");
}

LoopbackPort::Handle::~Handle() {
    close(handle);
}

LoopbackPort::LoopbackPort(int port, Serve serve)
    : serve(std::move(serve)),
      socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      port(Listen(socket.handle, port)),
      acceptor([this] { Accept(); }) {}

LoopbackPort::~LoopbackPort() {
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        for (const int connection : served) shutdown(connection, SHUT_RDWR);
    }
    hasWork.notify_all();
    WakeAcceptor();
    acceptor.join();
    for (std::thread& worker : workers) worker.join();
    for (const int connection : ready) close(connection);
}

/// Holds each connection until it has something to read, and closes those that stay idle.
void LoopbackPort::Accept() {
    std::vector<Waiting> waiting;
    std::vector<pollfd> polled;
    auto acceptsFrom = Clock::time_point::min();
    while (true) {
        const auto now = Clock::now();
        if (CloseExpired(waiting, now)) acceptsFrom = now;
        const bool isAccepting = acceptsFrom <= now;
        auto wakesAt = isAccepting ? Clock::time_point::max() : acceptsFrom;
        polled = {{.fd = wakeUp.handle, .events = POLLIN},
                  {.fd = isAccepting ? socket.handle : -1, .events = POLLIN}};
        for (const Waiting& one : waiting) {
            polled.push_back({.fd = one.handle, .events = POLLIN});
            wakesAt = std::min(wakesAt, one.deadline);
        }
        poll(polled.data(), polled.size(), MillisecondsUntil(wakesAt, now));

        if (polled[0].revents != 0) {
            eventfd_t count = 0;
            eventfd_read(wakeUp.handle, &count);
            const std::scoped_lock lock(mutex);
            if (isStopping) break;
            acceptsFrom = now;
        }
        std::vector<Waiting> stillWaiting;
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            if (polled[index + 2].revents != 0)
                Hand(waiting[index].handle);
            else
                stillWaiting.push_back(waiting[index]);
        }
        waiting.swap(stillWaiting);
        if (polled[1].revents != 0 && !AcceptAll(socket.handle, waiting))
            acceptsFrom = Clock::now() + BACKOFF;
    }
    for (const Waiting& one : waiting) close(one.handle);
}

void LoopbackPort::Hand(int connection) {
    const std::scoped_lock lock(mutex);
    ready.push_back(connection);
    if (ready.size() > idleWorkers && workers.size() < MAX_WORKERS)
        workers.emplace_back([this] { Work(); });
    else
        hasWork.notify_one();
}

void LoopbackPort::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleWorkers;
        hasWork.wait(lock, [this] { return isStopping || !ready.empty(); });
        --idleWorkers;
        if (isStopping) return;

        const int connection = ready.front();
        ready.pop_front();
        served.push_back(connection);
        lock.unlock();
        serve(connection);
        lock.lock();
        std::erase(served, connection);
        shutdown(connection, SHUT_RDWR);
        close(connection);
        WakeAcceptor();
    }
}

void LoopbackPort::WakeAcceptor() const {
    eventfd_write(wakeUp.handle, 1);
}

}  // namespace standins
