#include "standins/server/http/Exchange.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <system_error>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/Log.h"

namespace standins {
namespace {

/// Of a file that an answer reads as it goes out, and of what is sent before looking at the others again.
constexpr std::size_t PART_BYTES = 64 << 10;
constexpr std::size_t TURN_BYTES = 1 << 20;

/// Reads a request that has already come, and keeps what is written to go out later, so that the library
/// never waits for the client.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(int socket, const Arrived& request) : handle(socket), request(request) {}

    bool is_readable() const override { return offset < request.Size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, std::size_t size) override try {
        const std::size_t count = request.ReadAt(offset, into, size);
        offset += count;
        return static_cast<ssize_t>(count);
    } catch (const std::system_error& error) {
        platform::LogError("The stand-in server cannot read back a request: {}", error.what());
        return -1;
    }
    ssize_t write(const char* from, std::size_t size) override {
        written.append(from, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Describe(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return handle; }

    std::string& Written() { return written; }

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
    const Arrived& request;
    std::uint64_t offset = 0;
    std::string written;
};

/// What the library wrote, then a file's bytes up to an end, a part at a time.
class Rest final : public Unsent {
public:
    Rest(std::string written, std::shared_ptr<const platform::ReadableFile> file, std::uint64_t end)
        : part(std::move(written)), file(std::move(file)), end(end) {}

    bool Send(int socket) override {
        for (std::size_t turn = 0; turn < TURN_BYTES;) {
            if (sent == part.size() && !ReadPart()) return false;
            const ssize_t count =
                send(socket, part.data() + sent, part.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            sent += count;
            turn += count;
        }
        return true;
    }

    void Release() override {
        if (!isOfFile) return;
        offset -= part.size() - sent;
        std::string().swap(part);
        sent = 0;
    }

private:
    /// False at the end, or when the file cannot be read: the client then sees an answer cut short.
    bool ReadPart() try {
        if (!file || offset >= end) return false;
        part = file->ReadAt(offset, std::min<std::uint64_t>(PART_BYTES, end - offset));
        isOfFile = true;
        sent = 0;
        offset += part.size();
        return !part.empty();
    } catch (const platform::FileError& error) {
        platform::LogError("The stand-in server cannot read what it answers: {}", error.what());
        return false;
    }

    std::string part;
    bool isOfFile = false;
    std::size_t sent = 0;
    const std::shared_ptr<const platform::ReadableFile> file;
    /// Of the file, read so far.
    std::uint64_t offset = 0;
    const std::uint64_t end;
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
    Exchange(int socket, bool isUnkept, const Responder& respond)
        : socket(socket), isUnkept(isUnkept), respond(respond) {
        Get("/.*", [this](const auto& request, auto& response) { Reply(Read(request, ""), response); });
        Post("/.*", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
            ReplyToPost(request, response, reader);
        });
    }

    std::unique_ptr<Unsent> Serve(const Arrived& request) {
        ArrivedStream stream(socket, request);
        bool closed = false;
        process_request(stream, true, closed, IgnorePreferences);
        return std::make_unique<Rest>(std::move(stream.Written()), std::move(file), fileEnd);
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
        if (isUnkept) {
            response.status = 503;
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
        // Left out, the library would offer them in answer to a HEAD.
        response.set_header("Accept-Ranges", "none");
        if (answer.file) return ReplyWithFile(request, std::move(answer), response);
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

    /// The library writes the head alone, with the file's length, and the file follows it.
    void ReplyWithFile(const Request& request, Answer answer, httplib::Response& response) {
        const std::uint64_t size = answer.file->Size();
        response.set_header("Content-Type", answer.contentType);
        response.set_header("Content-Length", std::to_string(size));
        if (answer.delivery == Answer::Delivery::None) shutdown(socket, SHUT_RDWR);
        if (request.method == "HEAD" || answer.delivery == Answer::Delivery::None) return;
        file = std::move(answer.file);
        fileEnd = answer.delivery == Answer::Delivery::Half ? size / 2 : size;
    }

    const int socket;
    /// What came of its body could not be kept: it is refused, as one that the server has no room for now.
    const bool isUnkept;
    const Responder& respond;
    std::shared_ptr<const platform::ReadableFile> file;
    std::uint64_t fileEnd = 0;
};

}  // namespace

std::unique_ptr<Unsent> ServeExchange(int socket, const Arrived& request, const Responder& respond) {
    return Exchange(socket, request.IsUnkept(), respond).Serve(request);
}

}  // namespace standins
