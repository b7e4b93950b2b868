/*
 * Collects the bearer token and the password from a request, then decides from them how much of
 * the answer the log may show.
 */
#include "account/server/Secrets.h"

#include <algorithm>

#include <fmt/core.h>

#include "formats/Json.h"
#include "formats/JsonValue.h"
#include "formats/Text.h"
#include "formats/Url.h"

namespace account {
namespace {

constexpr std::size_t LOGGED_BYTES = 2000;
constexpr std::string_view BEARER = "Bearer ";

}  // namespace

Secrets::Secrets(const platform::HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (value.starts_with(BEARER)) Add(value.substr(BEARER.size()));
    }
    if (formats::Contains(request.body, "\"password\"")) {
        Add(formats::JsonValue::Parse(request.body)["password"].String().value_or(""));
    }
}

void Secrets::Add(std::string secret) {
    // Every answer contains the empty text, so keeping it would withhold them all.
    if (secret.empty()) return;
    const std::string quoted = formats::ToJson(secret);
    // An answer may repeat a secret raw, URL-escaped or JSON-escaped: `a"b`, `a%22b` or `a\"b`.
    spellings.insert(spellings.end(),
                     {secret, formats::UrlEscape(secret), quoted.substr(1, quoted.size() - 2)});
}

std::string Secrets::Loggable(const std::string& answer) const {
    const std::string beginning = answer.substr(0, LOGGED_BYTES);
    const std::string words = formats::ToLower(beginning);
    // Searches the whole answer, because a secret that straddles the cut would otherwise be logged
    // in part.
    const auto isRepeated = [&](const std::string& secret) { return formats::Contains(answer, secret); };
    if (formats::Contains(words, "token") || formats::Contains(words, "password") ||
        std::ranges::any_of(spellings, isRepeated)) {
        return fmt::format("({} bytes withheld)", answer.size());
    }
    return answer.size() > LOGGED_BYTES ? beginning + "..." : beginning;
}

}  // namespace account
