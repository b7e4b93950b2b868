#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "standins/server/http/Arrived.h"
#include "standins/server/http/Unsent.h"

namespace standins {

/// A port on loopback for HTTP, served by a few threads. A connection waits for its request without a thread:
/// one thread reads what comes on all of them, keeping of each body no more than a little in memory and
/// writing the rest aside to a spool, and hands a request to a worker once it has come whole. Workers take
/// requests whose bodies fit in what they may hold together, and any that hold little; the others wait their
/// turn on disk. The worker writes of the answer what the client takes at once, and the acceptor writes the
/// rest as the client makes room. An answer that has gone whole is shut for writing, and what the client
/// still sends is read and ignored until it closes, or has taken all and a moment has passed, so that closing
/// discards nothing of the answer.
///
/// What the requests still coming hold in memory has a budget over all connections: beyond it, only those
/// that hold little are read, until others have gone or been closed. The spool has room for a budget of what
/// heads announce, reserved before their bodies are written aside, so that those that have begun can end;
/// room goes first to clients that have the rest ready, and one that holds room and sends nothing for a while
/// is closed while others wait. Those held back are not counted slow meanwhile. A connection is closed when
/// it is slow to begin its request or to end it, or has taken none of its answer for the stall time; when
/// file handles run out, the one that would soonest be closed anyway, among those whose clients are quiet,
/// makes room. cpp-httplib's own loop waits for idle connections when it stops; this one starts and stops at
/// once.
class LoopbackPort {
public:
    using Clock = std::chrono::steady_clock;

    /// Gets a request that has come whole, or that has shown it is beyond a limit, to answer on the socket,
    /// and gives what is left to send, if any.
    using Serve = std::function<std::unique_ptr<Unsent>(int socket, const Arrived& request)>;

    /// Requests answered at once. Others that have come wait their turn.
    static constexpr std::size_t MAX_WORKERS = 64;
    /// How long a connection may wait before the first byte of its request.
    static constexpr int IDLE_SECONDS = 3;
    /// How long a request may take to come whole after its first byte, not counting the time that the
    /// budget holds it back: over loopback, ample for the largest.
    static constexpr int REQUEST_SECONDS = 10;
    /// How long an answer may wait for the client to take any of it.
    static constexpr int STALL_SECONDS = 30;
    /// Of what the requests still coming may hold in memory, over all connections.
    static constexpr std::size_t ARRIVING_BYTES = 256 << 20;
    /// Of what requests may write aside, over all of them, until they are answered: reserved by what each
    /// head says may come, room for many of the largest at once.
    static constexpr std::uint64_t SPOOLED_BYTES = 1 << 30;
    /// Of the bodies that workers read into memory at once. One alone is served whatever its size.
    static constexpr std::size_t WORKING_BYTES = 64 << 20;
    /// What a connection may hold beyond the budget: enough for a request without a body, such as health's.
    static constexpr std::size_t SMALL_REQUEST_BYTES = 4 << 10;

    /// What the port may hold of requests, at most. The defaults suit an operator; tests make them smaller.
    struct Limits {
        /// In memory, of the requests still coming, over all connections.
        std::size_t arrivingBytes = ARRIVING_BYTES;
        std::uint64_t spooledBytes = SPOOLED_BYTES;
        std::size_t workingBytes = WORKING_BYTES;
        std::chrono::seconds stall{STALL_SECONDS};
    };

    /// Port 0 takes a free one. Bodies are written aside in the folder, which is made when first needed.
    /// Raises the process's limit on file handles as far as it may. Throws `std::system_error`, as for a
    /// port that is busy.
    LoopbackPort(int port, Serve serve, std::string spoolFolder, Limits limits);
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
        Arrived request;
    };
    struct Answering {
        int connection;
        /// Empty when the answer has gone whole.
        std::unique_ptr<Unsent> rest;
    };
    /// A connection whose answer the acceptor writes, or has written.
    struct Sending;

    void Accept();
    /// Takes the connections that are there. Gives false when one cannot be taken, as for want of handles,
    /// and there is none to close to make room.
    bool AcceptAll(std::vector<Waiting>& waiting);
    /// Closes the connection that would soonest be closed anyway. Gives false when there is none.
    bool MakeRoom(std::vector<Waiting>& waiting);
    /// Whether its client has sent what is left of its request, or a good part of a socket's window of it,
    /// and the port has yet to read it.
    bool IsEager(const Waiting& connection) const;
    /// Of what has come on the connection, what the budget lets it take now.
    std::size_t Readable(const Waiting& connection) const;
    /// Reads what has come, as far as the budget lets it. Gives whether the connection waits no more: its
    /// request has gone to a worker, or it has been closed.
    bool Advance(Waiting& connection);
    /// Counts the handles that are free, at most once a backoff, as the count reads every handle's name.
    std::optional<std::size_t> LookForHandles();
    /// Gives room in the spool, and a file there, to the bodies that wait for it as far as they go, where any
    /// do.
    void GiveRoom(std::vector<Waiting>& waiting, bool isRoomWanted);
    /// Looks at what clients have taken of their answers, closes those that have taken none for too long
    /// or have taken all, and spares those that the budget holds back. Gives how many it closed.
    std::size_t Survey(std::vector<Waiting>& waiting, Clock::time_point now);
    /// Of the port's, waiting, being served or being answered, and the files of those written aside.
    std::size_t Connections(const std::vector<Waiting>& waiting);
    /// Learns that handles have run out, leaving some for the workers.
    void CapConnections(const std::vector<Waiting>& waiting);
    void Hand(int connection, Arrived request);
    /// The first request that a worker may take now.
    std::deque<Received>::iterator NextToServe();
    void Work();
    /// Wakes the acceptor, to stop or because a handle has been freed.
    void WakeAcceptor() const;

    const Serve serve;
    const Limits limits;
    Spool spool;
    const Handle socket;
    const Handle wakeUp;
    const int port;

    /// Guards the fields from here to the acceptor's own.
    std::mutex mutex;
    std::condition_variable hasWork;
    bool isStopping = false;
    /// Oldest first.
    std::deque<Received> ready;
    /// Of the bodies that workers have taken.
    std::size_t working = 0;
    /// A stop shuts these down.
    std::vector<int> served;
    /// Their workers are done, and the acceptor takes them over.
    std::vector<Answering> handedOver;
    std::size_t idleWorkers = 0;
    std::vector<std::thread> workers;

    /// The acceptor's own.
    std::vector<Sending> sending;
    /// The acceptor's own: what the requests still coming hold in memory, counted afresh at each look at
    /// them.
    std::size_t arriving = 0;
    /// The acceptor's own, for what comes on any connection.
    std::array<char, 64 << 10> readBuffer{};
    /// The acceptor's own: learnt when handles run out, so as to leave some for the workers, and raised again
    /// as they come free.
    std::size_t mostConnections = SIZE_MAX;
    /// The acceptor's own: when it may next count the handles that are free, and of those, what it has not
    /// taken since for files.
    Clock::time_point looksForHandlesAt = Clock::time_point::min();
    std::size_t handlesLeft = 0;
    std::thread acceptor;
};

}  // namespace standins
