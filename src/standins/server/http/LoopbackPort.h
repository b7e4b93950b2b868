#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace standins {

/// A port on loopback, with a thread for each connection. cpp-httplib's own loop starts a pool of threads and
/// waits for idle connections when it stops; this one starts and stops at once.
class LoopbackPort {
public:
    using Serve = std::function<void(int socket)>;

    /// Port 0 takes a free one. Throws `std::system_error`, as for a port that is busy.
    LoopbackPort(int port, Serve serve);
    ~LoopbackPort();

    int Port() const { return port; }

private:
    struct Socket {
        explicit Socket(int handle) : handle(handle) {}
        Socket(const Socket&) = delete;
        ~Socket();

        const int handle;
    };

    struct Connection {
        Connection(int handle, const Serve& serve);
        ~Connection();

        Socket socket;
        std::atomic<bool> isOver = false;
        std::jthread thread;
    };

    void Accept();

    const Serve serve;
    const Socket socket;
    const int port;
    std::atomic<bool> isStopping = false;
    std::jthread acceptor;
};

}  // namespace standins
