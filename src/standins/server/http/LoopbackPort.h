#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standins {

/// A port on loopback for HTTP, served by a few threads. A connection waits for its request without a thread:
/// one thread reads what comes on all of them, and hands a request to a worker once it has come whole. A
/// connection is closed when it is slow to begin its request or to end it, and, when file handles run out,
/// the one that would soonest be closed so makes room. cpp-httplib's own loop waits for idle connections when
/// it stops; this one starts and stops at once.
class LoopbackPort {
public:
    /// Gets a request that has come whole, or that has shown it is beyond a limit, to answer on the socket.
    using Serve = std::function<void(int socket, std::string_view request)>;

    /// Requests answered at once. Others that have come wait their turn. An answer waits for a client that is
    /// slow to read it, up to a limit.
    static constexpr std::size_t MAX_WORKERS = 64;
    /// How long a connection may wait before the first byte of its request.
    static constexpr int IDLE_SECONDS = 3;
    /// How long a request may take to come whole after its first byte: over loopback, ample for the largest.
    static constexpr int REQUEST_SECONDS = 10;

    /// Port 0 takes a free one. Throws `std::system_error`, as for a port that is busy.
    LoopbackPort(int port, Serve serve);
    ~LoopbackPort();

    int Port() const { return port; }

private:
    struct Handle {
        explicit Handle(int handle);
        Handle(const Handle&) = delete;
        ~Handle();

        const int handle;
    };
    /// A connection whose request has yet to come whole.
    struct Waiting;
    struct Received {
        int connection;
        std::string request;
    };

    void Accept();
    /// Takes the connections that are there. Gives false when one cannot be taken, as for want of handles,
    /// and there is none to close to make room.
    bool AcceptAll(std::vector<Waiting>& waiting);
    /// Reads what has come. Gives whether the connection waits no more: its request has gone to a worker, or
    /// it has been closed.
    bool Advance(Waiting& connection);
    /// Of the port's, waiting or being served.
    std::size_t Connections(const std::vector<Waiting>& waiting);
    void Hand(int connection, std::string request);
    void Work();
    /// Wakes the acceptor, to stop or because a handle has been freed.
    void WakeAcceptor() const;

    const Serve serve;
    const Handle socket;
    const Handle wakeUp;
    const int port;

    /// Guards the fields from here to the acceptor's own.
    std::mutex mutex;
    std::condition_variable hasWork;
    bool isStopping = false;
    /// Oldest first.
    std::deque<Received> ready;
    /// A stop shuts these down.
    std::vector<int> served;
    std::size_t idleWorkers = 0;
    std::vector<std::thread> workers;

    /// The acceptor's own, for what comes on any connection.
    std::array<char, 64 << 10> readBuffer{};
    /// The acceptor's own: learnt when handles run out, so as to leave some for the workers, and raised again
    /// as they come free.
    std::size_t mostConnections = SIZE_MAX;
    std::thread acceptor;
};

}  // namespace standins
