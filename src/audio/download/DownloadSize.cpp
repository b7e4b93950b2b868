#include "audio/download/DownloadSize.h"

#include <charconv>

#include <fmt/core.h>

#include "account/server/HTTP.h"
#include "formats/Text.h"

namespace audio {
namespace {

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// From the character before the first "(" to the one after the first ")", all becomes one space.
std::string WithoutBrackets(std::string text) {
    std::size_t first = text.find('(');
    std::size_t end = text.find(')');
    if (end == text.npos || first > end) return text;

    while (first > 0 && ContinuesCharacter(text[--first])) {
    }
    end += 2;
    while (end < text.size() && ContinuesCharacter(text[end])) ++end;
    return text.replace(first, end - first, " ");
}

}  // namespace

TaskOf<std::int64_t> GetFileSize(std::string url) {
    const HttpRequest request{.method = "HEAD", .url = std::move(url)};
    const HttpResponse answer = co_await Exchange(request, false);
    if (!answer.Succeeded()) {
        LogDebug("Error While Getting Length: {}", answer.error);
        co_return -1;
    }
    const std::string length = answer.Header("Content-Length").value_or("0");
    const char* const end = length.data() + length.size();
    std::int64_t bytes = -1;
    co_return std::from_chars(length.data(), end, bytes).ptr == end ? bytes : -1;
}

std::string MegabytesText(float megabytes) {
    std::string text = fmt::format("{:.2f}", megabytes);
    for (std::size_t digits = text.find('.'); digits > 3; digits -= 3) text.insert(digits - 3, ",");
    return text;
}

std::string WithSize(std::string question, float megabytes) {
    if (megabytes <= 0) return WithoutBrackets(std::move(question));
    return formats::ReplaceAll(question, "@", MegabytesText(megabytes));
}

}  // namespace audio
