#pragma once

namespace standins {

/// What is left of an answer when its worker is done: the port writes it as the client makes room, on the
/// thread that waits on all connections, so that a client that is slow to read holds up no worker.
class Unsent {
public:
    virtual ~Unsent() = default;

    /// Writes what the socket takes now, without waiting. Gives false once nothing is left, or once the rest
    /// cannot go.
    virtual bool Send(int socket) = 0;
    /// Lets go of what it holds in memory that it can read again, for an answer that the client has stopped
    /// taking.
    virtual void Release() {}
};

}  // namespace standins
