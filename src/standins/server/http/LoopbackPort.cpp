#include "standins/server/http/LoopbackPort.h"

#include <string>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standins {
namespace {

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

}  // namespace

LoopbackPort::Socket::~Socket() {
    if (handle >= 0) close(handle);
}

LoopbackPort::Connection::Connection(int handle, const Serve& serve)
    : socket(handle), thread([this, &serve] {
          serve(socket.handle);
          shutdown(socket.handle, SHUT_RDWR);
          isOver = true;
      }) {}

LoopbackPort::Connection::~Connection() {
    shutdown(socket.handle, SHUT_RDWR);
}

LoopbackPort::LoopbackPort(int port, Serve serve)
    : serve(std::move(serve)),
      socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      port(Listen(socket.handle, port)),
      acceptor([this] { Accept(); }) {}

LoopbackPort::~LoopbackPort() {
    isStopping = true;
    shutdown(socket.handle, SHUT_RDWR);
}

void LoopbackPort::Accept() {
    std::list<Connection> connections;
    while (!isStopping) {
        const int handle = accept4(socket.handle, nullptr, nullptr, SOCK_CLOEXEC);
        connections.remove_if([](const Connection& connection) { return connection.isOver.load(); });
        if (handle >= 0) connections.emplace_back(handle, serve);
    }
}

}  // namespace standins
