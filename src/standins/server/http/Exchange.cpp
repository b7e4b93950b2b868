#include "standins/server/http/Exchange.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace standins {
namespace {

/// How long an answer may wait for the client to make room for it.
constexpr int STALL_SECONDS = 30;

/// Reads a request that has already come, and writes to its socket.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(int socket, std::string_view request) : handle(socket), unread(request) {}

    bool is_readable() const override { return !unread.empty(); }
    bool is_writable() const override {
        pollfd room{.fd = handle, .events = POLLOUT};
        return poll(&room, 1, STALL_SECONDS * 1000) == 1 && (room.revents & POLLOUT) != 0;
    }
    ssize_t read(char* into, std::size_t size) override {
        size = unread.copy(into, size);
        unread.remove_prefix(size);
        return static_cast<ssize_t>(size);
    }
    ssize_t write(const char* from, std::size_t size) override {
        if (!is_writable()) return -1;
        const ssize_t sent = send(handle, from, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : sent;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Describe(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return handle; }

private:
    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(handle, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    const int handle;
    std::string_view unread;
};

Request Read(const httplib::Request& received, std::string body) {
    constexpr std::string_view BEARER = "Bearer ";
    const std::string authorization = received.get_header_value("Authorization");
    httplib::Params parameters = received.params;
    if (received.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded") &&
        body.size() <= CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH)
        httplib::detail::parse_query_text(body, parameters);

    return {.method = received.method,
            .path = received.path.substr(1),
            .apiKey = received.get_header_value("BRELIN-API-KEY"),
            .bearerToken = authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "",
            .parameters = {parameters.begin(), parameters.end()},
            .body = std::move(body)};
}

/// Of the body that the head declares: one beyond 64 bits is beyond it too.
bool IsDeclaredBeyondLimit(const httplib::Request& request) {
    const std::string declared = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
    return error == std::errc::result_out_of_range || (error == std::errc() && length > MAX_REQUEST_BYTES);
}

/// Answers go out whole and uncompressed, so that their length is that of the file. The port has already
/// asked for a body that was awaited.
void IgnorePreferences(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Expect");
}

class Exchange : private httplib::Server {
public:
    Exchange(int socket, const Responder& respond) : socket(socket), respond(respond) {
        Get("/.*", [this](const auto& request, auto& response) { Reply(Read(request, ""), response); });
        Post("/.*", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
            ReplyToPost(request, response, reader);
        });
    }

    void Serve(std::string_view request) {
        ArrivedStream stream(socket, request);
        bool closed = false;
        process_request(stream, true, closed, IgnorePreferences);
    }

private:
    /// Counts the bytes itself, as the library's limit misses chunked and compressed bodies. Of a body that
    /// is too long, the port keeps only enough to tell, and none of one that waited for word to go on.
    void ReplyToPost(const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader) {
        if (IsDeclaredBeyondLimit(request)) {
            response.status = 413;
            return;
        }
        std::string body;
        std::size_t size = 0;
        const auto take = [&](const char* bytes, std::size_t count) {
            size += count;
            if (size <= MAX_REQUEST_BYTES) body.append(bytes, count);
            return size <= 2 * MAX_REQUEST_BYTES;
        };
        if (!request.is_multipart_form_data() && reader(take) && size <= MAX_REQUEST_BYTES)
            return Reply(Read(request, std::move(body)), response);
        response.status = size > MAX_REQUEST_BYTES ? 413 : 400;
    }

    void Reply(const Request& request, httplib::Response& response) {
        Answer answer = respond(request);
        response.status = answer.status;
        if (answer.delivery == Answer::Delivery::Half && !answer.body.empty()) {
            const auto sendHalf = [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                return false;
            };
            return response.set_content_provider(answer.body.size(), answer.contentType, sendHalf);
        }
        if (answer.delivery != Answer::Delivery::Whole) shutdown(socket, SHUT_RDWR);
        response.set_header("Content-Type", answer.contentType);
        response.body = std::move(answer.body);
    }

    const int socket;
    const Responder& respond;
};

}  // namespace

void ServeExchange(int socket, std::string_view request, const Responder& respond) {
    Exchange(socket, respond).Serve(request);
}

}  // namespace standins
