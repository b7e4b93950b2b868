#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standins {

/// A port on loopback, served by a few threads. A connection waits for its request without a thread, and is
/// closed if none comes soon. cpp-httplib's own loop waits for idle connections when it stops; this one
/// starts and stops at once.
class LoopbackPort {
public:
    using Serve = std::function<void(int socket)>;

    /// Connections served at once. Others that have sent something wait their turn. A request that is slow to
    /// come holds its worker, so there are enough for many such.
    static constexpr std::size_t MAX_WORKERS = 64;
    /// How long a connection may wait before the first byte of its request.
    static constexpr int IDLE_SECONDS = 3;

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

    void Accept();
    void Hand(int connection);
    void Work();
    /// Wakes the acceptor, to stop or because a handle has been freed.
    void WakeAcceptor() const;

    const Serve serve;
    const Handle socket;
    const Handle wakeUp;
    const int port;

    /// Guards the fields from here to the acceptor.
    std::mutex mutex;
    std::condition_variable hasWork;
    bool isStopping = false;
    /// Connections that have sent something, oldest first.
    std::deque<int> ready;
    /// A stop shuts these down.
    std::vector<int> served;
    std::size_t idleWorkers = 0;
    std::vector<std::thread> workers;

    std::thread acceptor;
};

}  // namespace standins
