#include "standins/server/http/LoopbackPort.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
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
/// How long a connection whose answer has gone whole, and been taken whole, is read for what its client still
/// sends before it is closed.
constexpr auto LINGER = std::chrono::seconds(1);
/// How long a connection's client must have sent nothing, or taken nothing, before the connection may be
/// closed to make room: one whose client is busy with it would not soon be closed anyway. What a client has
/// taken is seen as it happens.
constexpr auto QUIET = std::chrono::seconds(1);
constexpr auto QUIET_ANSWER = std::chrono::milliseconds(100);
/// Of what a client has sent and the port has yet to read, enough to show that it sends as fast as it may
/// when it is held back: less than a socket's first window.
constexpr std::uint64_t EAGER_BYTES = 16 << 10;
/// How long a request that holds room in the spool may send nothing while others wait for room.
constexpr auto HOLDING = std::chrono::seconds(1);
/// Of the stall time, between looks at what clients have taken of their answers.
constexpr int SURVEYS_PER_STALL = 30;
/// Left for what workers open, such as the database's journal and the store's files, when handles run out.
constexpr std::size_t HANDLES_FOR_WORKERS = 16;
/// Of an answer, what the system may hold that it has yet to send: without it, it takes all that the socket's
/// buffer grows to, some MiB, for each client that reads nothing, and takes a while to find them.
constexpr int UNSENT_BYTES = 128 << 10;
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

/// Of the answer, what the client has taken since the connection began.
std::uint64_t Taken(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_bytes_acked : 0;
}

/// What the client has sent that is yet to be read.
int Unread(int socket) {
    int bytes = 0;
    return ioctl(socket, FIONREAD, &bytes) == 0 ? bytes : 0;
}

/// At once, with a reset, throwing away what is still to go.
void Abort(int connection) {
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(connection);
}

/// To take as many as the process may have.
void RaiseHandleLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Until the time, or for ever for the latest one.
int MillisecondsUntil(Clock::time_point time, Clock::time_point now) {
    if (time == Clock::time_point::max()) return -1;
    if (time <= now) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time - now).count());
}

/// Of memory, what a worker takes to read the request's body: none for one that memory holds already.
std::size_t Cost(const Arrived& request) {
    return request.Size() > request.Memory().size() ? static_cast<std::size_t>(request.Size()) : 0;
}

}  // namespace

struct LoopbackPort::Waiting {
    int handle;
    /// For the first byte, then for the whole request.
    Clock::time_point deadline;
    Arrival arrival;
    /// When its client last sent some of its request.
    Clock::time_point heardAt = Clock::time_point::min();
    /// Its body, for want of a handle to write it aside, is kept in memory beyond the budget.
    bool isKeptInMemory = false;

    /// Whether it may be closed to make room: not while its client sends, nor while the port holds it back.
    bool IsQuiet(Clock::time_point now) const {
        return !arrival.IsWaitingForRoom() && now >= heardAt + QUIET;
    }
};

struct LoopbackPort::Sending {
    int handle;
    /// Empty once the answer has been written whole and the connection shut for writing.
    std::unique_ptr<Unsent> rest;
    /// When the client was last seen to take some of the answer, and all that it had taken by then.
    Clock::time_point tookAt;
    std::uint64_t taken;
    Clock::time_point writtenAt = Clock::time_point::max();

    void Finish(Clock::time_point now) {
        rest.reset();
        shutdown(handle, SHUT_WR);
        writtenAt = now;
    }
    /// Reads what the client still sends, and gives false once it has closed or gone.
    bool Drain(std::span<char> into) const {
        for (;;) {
            const ssize_t count = recv(handle, into.data(), into.size(), MSG_DONTWAIT);
            if (count > 0) continue;
            return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        }
    }
    /// Whether it may be closed to make room: not while its client takes some of it.
    bool IsQuiet(Clock::time_point now) const {
        return now >= tookAt + QUIET_ANSWER && Taken(handle) == taken;
    }
    /// When it would be closed if nothing changed: once its client has taken nothing for the stall time, or
    /// once it has taken all and the moment has passed.
    Clock::time_point ClosesAt(std::chrono::seconds stall) const {
        if (rest || Queued(handle) > 0) return tookAt + stall;
        return std::min(writtenAt + LINGER, tookAt + stall);
    }
};

LoopbackPort::Handle::Handle(int handle) : handle(handle) {
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "cannot open a handle");
}

LoopbackPort::Handle::~Handle() {
    close(handle);
}

LoopbackPort::LoopbackPort(int port, Serve serve, std::string spoolFolder, Limits limits)
    : serve(std::move(serve)),
      limits(limits),
      spool(std::move(spoolFolder), limits.spooledBytes),
      socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      port(Listen(socket.handle, port)) {
    RaiseHandleLimit();
    acceptor = std::thread([this] { Accept(); });
}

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
/// connections that are too slow with either, or done.
void LoopbackPort::Accept() {
    std::vector<Waiting> waiting;
    std::vector<pollfd> polled;
    auto acceptsFrom = Clock::time_point::min();
    auto surveysAt = Clock::time_point::min();
    const auto surveyEvery = std::chrono::duration_cast<Clock::duration>(limits.stall) / SURVEYS_PER_STALL;
    while (true) {
        const auto now = Clock::now();
        {
            const std::scoped_lock lock(mutex);
            for (Answering& one : handedOver) {
                sending.push_back({one.connection, std::move(one.rest), now, Taken(one.connection)});
                if (!sending.back().rest) sending.back().Finish(now);
            }
            handedOver.clear();
        }
        std::size_t closed = std::erase_if(waiting, [&](const Waiting& one) {
            if (one.deadline > now) return false;
            close(one.handle);
            return true;
        });
        // While others wait for room, one that holds room that its client does not fill is too slow.
        const bool isRoomWanted =
            std::ranges::any_of(waiting, [](const Waiting& one) { return one.arrival.IsWaitingForRoom(); });
        auto holdsUntil = Clock::time_point::max();
        closed += std::erase_if(waiting, [&](const Waiting& one) {
            if (!isRoomWanted || !one.arrival.HoldsRoom()) return false;
            if (now < one.heardAt + HOLDING) {
                holdsUntil = std::min(holdsUntil, one.heardAt + HOLDING);
                return false;
            }
            close(one.handle);
            return true;
        });
        arriving = 0;
        for (const Waiting& one : waiting) arriving += one.arrival.Held();
        if (now >= surveysAt) {
            closed += Survey(waiting, now);
            surveysAt = now + surveyEvery;
        }
        GiveRoom(waiting, isRoomWanted);
        if (closed > 0) acceptsFrom = now;
        const bool isAccepting = acceptsFrom <= now;
        auto wakesAt = std::min(holdsUntil, isAccepting ? Clock::time_point::max() : acceptsFrom);
        polled = {{.fd = wakeUp.handle, .events = POLLIN},
                  {.fd = isAccepting ? socket.handle : -1, .events = POLLIN}};
        // One that the budget holds back is heard of only when it breaks, and looked at in the survey.
        bool isHoldingBack = false;
        for (const Waiting& one : waiting) {
            const bool isReadable = Readable(one) > 0;
            isHoldingBack |= !isReadable;
            polled.push_back({.fd = one.handle, .events = static_cast<short>(isReadable ? POLLIN : 0)});
            wakesAt = std::min(wakesAt, one.deadline);
        }
        // What the client still sends after its answer is read, and ignored.
        for (const Sending& one : sending)
            polled.push_back({.fd = one.handle, .events = static_cast<short>(one.rest ? POLLOUT : POLLIN)});
        if (isHoldingBack || !sending.empty()) wakesAt = std::min(wakesAt, surveysAt);
        poll(polled.data(), polled.size(), MillisecondsUntil(wakesAt, now));

        if (polled[0].revents != 0) {
            eventfd_t count = 0;
            eventfd_read(wakeUp.handle, &count);
            const std::scoped_lock lock(mutex);
            if (isStopping) break;
            acceptsFrom = now;
        }
        const std::size_t sendingFrom = 2 + waiting.size();
        for (std::size_t index = 0; index < sending.size(); ++index) {
            Sending& one = sending[index];
            if (polled[sendingFrom + index].revents == 0) continue;
            if (one.rest) {
                if (!one.rest->Send(one.handle)) one.Finish(Clock::now());
            } else if (!one.Drain(readBuffer)) {
                close(one.handle);
                one.handle = -1;
            }
        }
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

std::optional<std::size_t> LoopbackPort::LookForHandles() {
    const auto now = Clock::now();
    if (now < looksForHandlesAt) return std::nullopt;
    looksForHandlesAt = now + BACKOFF;
    handlesLeft = FreeHandles();
    return handlesLeft;
}

void LoopbackPort::GiveRoom(std::vector<Waiting>& waiting, bool isRoomWanted) {
    if (!isRoomWanted) return;
    // Each that gets its room opens a file, while some handles are left for the workers.
    LookForHandles();
    bool lacksHandles = false;
    // Those whose clients have the rest of their bodies ready to send come first, so that clients that hold
    // back what they announced make none of them wait for long.
    for (const bool isEager : {true, false}) {
        for (Waiting& one : waiting) {
            if (!one.arrival.IsWaitingForRoom() || IsEager(one) != isEager) continue;
            lacksHandles |= handlesLeft <= HANDLES_FOR_WORKERS;
            if (lacksHandles) break;
            one.arrival.TryReserve();
            if (!one.arrival.IsWaitingForRoom()) --handlesLeft;
        }
    }
    if (spool.TakeLackOfHandles()) {
        CapConnections(waiting);
        lacksHandles = true;
    }
    // Bodies that wait for handles that their own connections hold would wait for ever: one at a time keeps
    // all of its body in memory instead, and ends.
    if (!lacksHandles || std::ranges::any_of(waiting, &Waiting::isKeptInMemory)) return;
    const auto first =
        std::ranges::find_if(waiting, [](const Waiting& one) { return one.arrival.IsWaitingForRoom(); });
    if (first == waiting.end()) return;
    first->arrival.KeepInMemory();
    first->isKeptInMemory = true;
}

std::size_t LoopbackPort::Survey(std::vector<Waiting>& waiting, Clock::time_point now) {
    for (Waiting& one : waiting)
        if (Readable(one) == 0 && IsEager(one)) one.deadline = std::max(one.deadline, now + REQUEST);
    return std::erase_if(sending, [&](Sending& one) {
        if (const std::uint64_t taken = Taken(one.handle); taken != one.taken) {
            one.taken = taken;
            one.tookAt = now;
        } else if (one.rest) {
            one.rest->Release();
        }
        if (now - one.tookAt >= limits.stall) {
            Abort(one.handle);
            return true;
        }
        if (one.rest || now < one.writtenAt + LINGER || Queued(one.handle) > 0) return false;
        one.Drain(readBuffer);
        close(one.handle);
        return true;
    });
}

bool LoopbackPort::AcceptAll(std::vector<Waiting>& waiting) {
    // Closes at most one to make room, and only before taking any: those just taken are read before any of
    // them is chosen. Looks for handles come free, as the system may lack them when the process does not.
    bool mayMakeRoom = true;
    for (int attempt = 0; attempt < MAX_ACCEPTS_AT_ONCE; ++attempt) {
        if (Connections(waiting) >= mostConnections) {
            if (!HasConnectionsToAccept(socket.handle)) return true;
            // The cap grows back as handles come free, whether connections or files closed or the limit rose.
            if (const auto free = LookForHandles(); free && *free > HANDLES_FOR_WORKERS) {
                mostConnections = Connections(waiting) + *free - HANDLES_FOR_WORKERS;
                continue;
            }
            if (!mayMakeRoom) return true;
            if (!MakeRoom(waiting)) return false;
            mayMakeRoom = false;
            continue;
        }
        const int connection = accept4(socket.handle, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            mayMakeRoom = false;
            setsockopt(connection, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_BYTES, sizeof UNSENT_BYTES);
            // Read at once, as one that came while handles ran out has often sent its request by now.
            Waiting one{connection, Clock::now() + IDLE, Arrival(spool)};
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
            CapConnections(waiting);
        }
    }
    return true;
}

bool LoopbackPort::MakeRoom(std::vector<Waiting>& waiting) {
    // Each looked at once, as telling whether an answer is quiet asks its socket.
    const auto now = Clock::now();
    auto soonest = Clock::time_point::max();
    auto nearest = waiting.end();
    auto idlest = sending.end();
    for (auto one = waiting.begin(); one != waiting.end(); ++one) {
        if (!one->IsQuiet(now) || one->deadline >= soonest) continue;
        soonest = one->deadline;
        nearest = one;
    }
    for (auto one = sending.begin(); one != sending.end(); ++one) {
        if (!one->IsQuiet(now)) continue;
        const auto closesAt = one->ClosesAt(limits.stall);
        if (closesAt >= soonest) continue;
        soonest = closesAt;
        idlest = one;
    }
    if (idlest != sending.end()) {
        Abort(idlest->handle);
        sending.erase(idlest);
    } else if (nearest != waiting.end()) {
        close(nearest->handle);
        waiting.erase(nearest);
    } else {
        return false;
    }
    return true;
}

void LoopbackPort::CapConnections(const std::vector<Waiting>& waiting) {
    const std::size_t connections = Connections(waiting);
    mostConnections = connections > HANDLES_FOR_WORKERS ? connections - HANDLES_FOR_WORKERS : 1;
}

std::size_t LoopbackPort::Connections(const std::vector<Waiting>& waiting) {
    const std::scoped_lock lock(mutex);
    return waiting.size() + sending.size() + ready.size() + served.size() + handedOver.size() +
           spool.OpenFiles();
}

bool LoopbackPort::IsEager(const Waiting& connection) const {
    const auto unread = static_cast<std::uint64_t>(Unread(connection.handle));
    return unread > 0 && unread >= std::min<std::uint64_t>(EAGER_BYTES, connection.arrival.ToCome());
}

std::size_t LoopbackPort::Readable(const Waiting& connection) const {
    if (connection.isKeptInMemory) return readBuffer.size();
    if (connection.arrival.IsWaitingForRoom()) return 0;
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
    connection.heardAt = Clock::now();
    if (!arrival.HasBegun()) connection.deadline = connection.heardAt + REQUEST;
    const std::size_t held = arrival.Held();
    arrival.Take({readBuffer.data(), static_cast<std::size_t>(count)});
    arriving += arrival.Held() - held;
    if (arrival.TakeContinue())
        send(connection.handle, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (!arrival.IsReady()) return false;
    Hand(connection.handle, arrival.Hand());
    return true;
}

void LoopbackPort::Hand(int connection, Arrived request) {
    const std::scoped_lock lock(mutex);
    ready.push_back({connection, std::move(request)});
    if (ready.size() > idleWorkers && workers.size() < MAX_WORKERS)
        workers.emplace_back([this] { Work(); });
    else
        hasWork.notify_one();
}

std::deque<LoopbackPort::Received>::iterator LoopbackPort::NextToServe() {
    return std::ranges::find_if(ready, [this](const Received& one) {
        const std::size_t cost = Cost(one.request);
        return cost == 0 || working == 0 || working + cost <= limits.workingBytes;
    });
}

void LoopbackPort::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleWorkers;
        hasWork.wait(lock, [this] { return isStopping || NextToServe() != ready.end(); });
        --idleWorkers;
        if (isStopping) return;

        const auto next = NextToServe();
        Received one = std::move(*next);
        ready.erase(next);
        const std::size_t cost = Cost(one.request);
        working += cost;
        served.push_back(one.connection);
        lock.unlock();
        std::unique_ptr<Unsent> rest = serve(one.connection, one.request);
        if (rest && !rest->Send(one.connection)) rest.reset();
        one.request = {};
        lock.lock();
        working -= cost;
        std::erase(served, one.connection);
        if (isStopping)
            close(one.connection);
        else
            handedOver.push_back({one.connection, std::move(rest)});
        // Another's body may fit now.
        if (cost > 0) hasWork.notify_all();
        WakeAcceptor();
    }
}

void LoopbackPort::WakeAcceptor() const {
    eventfd_write(wakeUp.handle, 1);
}

}  // namespace standins
