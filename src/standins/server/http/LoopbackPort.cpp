#include "standins/server/http/LoopbackPort.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "standins/server/http/Arrival.h"

namespace standins {
namespace {

using Clock = LoopbackPort::Clock;

/// How long accepting pauses when it fails, as for want of file handles, unless a connection closes first.
constexpr auto BACKOFF = std::chrono::milliseconds(250);
constexpr auto IDLE = std::chrono::seconds(LoopbackPort::IDLE_SECONDS);
constexpr auto REQUEST = std::chrono::seconds(LoopbackPort::REQUEST_SECONDS);
/// Left for what workers open, such as the database's journal and the store's files, when handles run out.
constexpr std::size_t HANDLES_FOR_WORKERS = 16;
/// Taken before the acceptor looks at the others again.
constexpr int MAX_ACCEPTS_AT_ONCE = 256;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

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

bool HasConnectionsToAccept(int socket) {
    pollfd listener{.fd = socket, .events = POLLIN};
    return poll(&listener, 1, 0) == 1;
}

/// Of the process's, those under its limit that are not open. Counts none when it cannot tell, as when the
/// one that it takes to look is not to be had.
std::size_t FreeHandles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    std::error_code error;
    // The listing's own handle is among those open.
    rlim_t open = 0;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error)) {
        rlim_t number = 0;
        const std::string name = entry->path().filename();
        std::from_chars(name.data(), name.data() + name.size(), number);
        if (number < limit.rlim_cur) ++open;
    }
    return error || open == 0 || open - 1 >= limit.rlim_cur ? 0 : limit.rlim_cur - (open - 1);
}

/// What the socket holds that the client has yet to take.
int Queued(int socket) {
    int bytes = 0;
    return ioctl(socket, SIOCOUTQ, &bytes) == 0 ? bytes : 0;
}

void Close(int connection) {
    shutdown(connection, SHUT_RDWR);
    close(connection);
}

/// Until the time, or for ever for the latest one.
int MillisecondsUntil(Clock::time_point time, Clock::time_point now) {
    if (time == Clock::time_point::max()) return -1;
    if (time <= now) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time - now).count());
}

}  // namespace

struct LoopbackPort::Waiting {
    int handle;
    /// For the first byte, then for the whole request.
    Clock::time_point deadline;
    Arrival arrival;
};

struct LoopbackPort::Sending {
    int handle;
    std::unique_ptr<Unsent> rest;
    /// Put off whenever the client takes some.
    Clock::time_point deadline;
    /// At the last look, to tell whether the client has taken any since.
    int queued;
};

LoopbackPort::Handle::Handle(int handle) : handle(handle) {
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "cannot open a handle");
}

LoopbackPort::Handle::~Handle() {
    close(handle);
}

LoopbackPort::LoopbackPort(int port, Serve serve, Limits limits)
    : serve(std::move(serve)),
      limits(limits),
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
    for (const Received& one : ready) close(one.connection);
    for (const Answering& one : handedOver) close(one.connection);
}

/// Reads each connection's request as it comes, writes the answers that workers have left, and closes those
/// connections that are too slow with either.
void LoopbackPort::Accept() {
    std::vector<Waiting> waiting;
    std::vector<pollfd> polled;
    auto acceptsFrom = Clock::time_point::min();
    while (true) {
        const auto now = Clock::now();
        {
            const std::scoped_lock lock(mutex);
            for (Answering& one : handedOver)
                sending.push_back({one.connection, std::move(one.rest), now + limits.stall, Queued(one.connection)});
            handedOver.clear();
        }
        const auto expired = std::erase_if(waiting, [&](const Waiting& one) {
            if (one.deadline > now) return false;
            close(one.handle);
            return true;
        });
        const auto stalled = std::erase_if(sending, [&](Sending& one) {
            if (!HasStalled(one, now)) return false;
            Close(one.handle);
            return true;
        });
        if (expired + stalled > 0) acceptsFrom = now;
        const bool isAccepting = acceptsFrom <= now;
        auto wakesAt = isAccepting ? Clock::time_point::max() : acceptsFrom;
        polled = {{.fd = wakeUp.handle, .events = POLLIN},
                  {.fd = isAccepting ? socket.handle : -1, .events = POLLIN}};
        arriving = 0;
        for (const Waiting& one : waiting) arriving += one.arrival.Held();
        // One that the budget holds back is heard of only when it breaks.
        for (const Waiting& one : waiting) {
            const short events = Readable(one) > 0 ? POLLIN : 0;
            polled.push_back({.fd = one.handle, .events = events});
            wakesAt = std::min(wakesAt, one.deadline);
        }
        for (const Sending& one : sending) {
            polled.push_back({.fd = one.handle, .events = POLLOUT});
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
        const std::size_t sendingFrom = 2 + waiting.size();
        for (std::size_t index = 0; index < sending.size(); ++index)
            if (polled[sendingFrom + index].revents != 0 && !Continue(sending[index], Clock::now()))
                sending[index].handle = -1;
        std::erase_if(sending, [](const Sending& one) { return one.handle < 0; });
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            Waiting& one = waiting[index];
            const short events = polled[index + 2].revents;
            if ((events & POLLIN) != 0) {
                if (Advance(one)) one.handle = -1;
            } else if (events != 0) {
                // Broken, as the client has gone.
                close(one.handle);
                one.handle = -1;
            }
        }
        std::erase_if(waiting, [](const Waiting& one) { return one.handle < 0; });
        if (polled[1].revents != 0 && !AcceptAll(waiting)) acceptsFrom = Clock::now() + BACKOFF;
    }
    for (const Waiting& one : waiting) close(one.handle);
    for (const Sending& one : sending) close(one.handle);
}

bool LoopbackPort::AcceptAll(std::vector<Waiting>& waiting) {
    // Closes at most one to make room, and only before taking any: those just taken are read before any of
    // them is chosen. Looks once for handles come free, as the system may lack them when the process does
    // not.
    bool mayMakeRoom = true;
    bool mayGrow = true;
    for (int attempt = 0; attempt < MAX_ACCEPTS_AT_ONCE; ++attempt) {
        if (Connections(waiting) >= mostConnections) {
            if (!HasConnectionsToAccept(socket.handle)) return true;
            // The cap grows back as handles come free, whether connections or files closed or the limit rose.
            if (const std::size_t free = std::exchange(mayGrow, false) ? FreeHandles() : 0;
                free > HANDLES_FOR_WORKERS) {
                mostConnections = Connections(waiting) + free - HANDLES_FOR_WORKERS;
                continue;
            }
            if (!mayMakeRoom) return true;
            if (waiting.empty()) return false;
            // The connection that would soonest be closed anyway.
            const auto nearest = std::ranges::min_element(waiting, {}, &Waiting::deadline);
            close(nearest->handle);
            waiting.erase(nearest);
            mayMakeRoom = false;
            continue;
        }
        const int connection = accept4(socket.handle, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            mayMakeRoom = false;
            // Read at once, as one that came while handles ran out has often sent its request by now.
            Waiting one{connection, Clock::now() + IDLE, {}};
            if (!Advance(one)) waiting.push_back(std::move(one));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return true;
        } else if (errno == ECONNABORTED || errno == EINTR) {
            continue;
        } else if (errno != EMFILE && errno != ENFILE) {
            return false;
        } else if (!HasConnectionsToAccept(socket.handle)) {
            // With no handle left, accepting fails even when there is nobody to accept.
            return true;
        } else {
            const std::size_t connections = Connections(waiting);
            mostConnections = connections > HANDLES_FOR_WORKERS ? connections - HANDLES_FOR_WORKERS : 1;
        }
    }
    return true;
}

std::size_t LoopbackPort::Connections(const std::vector<Waiting>& waiting) {
    const std::scoped_lock lock(mutex);
    return waiting.size() + sending.size() + ready.size() + served.size() + handedOver.size();
}

std::size_t LoopbackPort::Readable(const Waiting& connection) const {
    if (arriving < limits.arrivingBytes) return readBuffer.size();
    const std::size_t held = connection.arrival.Held();
    return held < SMALL_REQUEST_BYTES ? SMALL_REQUEST_BYTES - held : 0;
}

bool LoopbackPort::Advance(Waiting& connection) {
    const std::size_t readable = Readable(connection);
    if (readable == 0) return false;
    const ssize_t count = recv(connection.handle, readBuffer.data(), readable, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    if (count <= 0) {
        close(connection.handle);
        return true;
    }
    Arrival& arrival = connection.arrival;
    if (!arrival.HasBegun()) connection.deadline = Clock::now() + REQUEST;
    const std::size_t held = arrival.Held();
    arrival.Take({readBuffer.data(), static_cast<std::size_t>(count)});
    arriving += arrival.Held() - held;
    if (arrival.TakeContinue())
        send(connection.handle, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (!arrival.IsReady()) return false;
    Hand(connection.handle, std::move(arrival.Bytes()));
    return true;
}

bool LoopbackPort::Continue(Sending& connection, Clock::time_point now) {
    if (!connection.rest->Send(connection.handle)) {
        Close(connection.handle);
        return false;
    }
    connection.deadline = now + limits.stall;
    connection.queued = Queued(connection.handle);
    return true;
}

bool LoopbackPort::HasStalled(Sending& connection, Clock::time_point now) {
    if (connection.deadline > now) return false;
    // A client that reads slowly may not make room enough to be written to again before the deadline.
    const int queued = Queued(connection.handle);
    if (queued >= connection.queued) return true;
    connection.deadline = now + limits.stall;
    connection.queued = queued;
    return false;
}

void LoopbackPort::Hand(int connection, std::string request) {
    const std::scoped_lock lock(mutex);
    ready.push_back({connection, std::move(request)});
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

        const Received next = std::move(ready.front());
        ready.pop_front();
        served.push_back(next.connection);
        lock.unlock();
        std::unique_ptr<Unsent> rest = serve(next.connection, next.request);
        const bool isLeft = rest && rest->Send(next.connection);
        lock.lock();
        std::erase(served, next.connection);
        if (isLeft && !isStopping)
            handedOver.push_back({next.connection, std::move(rest)});
        else
            Close(next.connection);
        WakeAcceptor();
    }
}

void LoopbackPort::WakeAcceptor() const {
    eventfd_write(wakeUp.handle, 1);
}

}  // namespace standins
