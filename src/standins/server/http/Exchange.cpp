#include "standins/server/http/Exchange.h"

#include <httplib.h>
#include <sys/socket.h>

namespace standins {
namespace {

constexpr time_t STALL_SECONDS = 30;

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

/// Answers go out whole and uncompressed, so that their length is that of the file.
void IgnorePreferences(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

class Exchange : private httplib::Server {
public:
    Exchange(int socket, const Responder& respond) : socket(socket), respond(respond) {
        Get("/.*", [this](const auto& request, auto& response) { Reply(Read(request, ""), response); });
        Post("/.*", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
            ReplyToPost(request, response, reader);
        });
    }

    void Serve() {
        httplib::detail::process_client_socket(
            socket, STALL_SECONDS, 0, STALL_SECONDS, 0, [this](auto& stream) {
                bool closed = false;
                return process_request(stream, true, closed, IgnorePreferences);
            });
    }

private:
    /// Counts the bytes itself, as the library's limit misses chunked and compressed bodies. The excess is
    /// read too: a client that is still sending would not get the answer.
    void ReplyToPost(const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader) {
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

void ServeExchange(int socket, const Responder& respond) {
    Exchange(socket, respond).Serve();
}

}  // namespace standins
