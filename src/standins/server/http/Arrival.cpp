#include "standins/server/http/Arrival.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "standins/server/http/Exchange.h"

namespace standins {
namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";
/// Far more than a chunk's size and its extensions need.
constexpr std::size_t MAX_CHUNK_LINE = 4096;

bool IsNamed(std::string_view text, std::string_view lowerCaseName) {
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    return std::ranges::equal(text, lowerCaseName, {}, lower);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The value of the head's first field of that name. The head ends with the end of its last line.
std::optional<std::string_view> Field(std::string_view head, std::string_view lowerCaseName) {
    for (auto start = head.find(LINE_END) + LINE_END.size(); start < head.size();) {
        const auto end = head.find(LINE_END, start);
        const std::string_view line = head.substr(start, end - start);
        const auto colon = line.find(':');
        if (colon != line.npos && IsNamed(line.substr(0, colon), lowerCaseName))
            return Trimmed(line.substr(colon + 1));
        start = end + LINE_END.size();
    }
    return std::nullopt;
}

/// Of decimal digits alone. One beyond 64 bits is the largest there is.
std::optional<std::uint64_t> Length(std::string_view text) {
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    return error == std::errc::result_out_of_range ? UINT64_MAX : length;
}

/// In hexadecimal, before any extensions. One beyond 64 bits is no size: the reader of requests refuses it
/// as malformed, so waiting for the limit's worth of its chunk would only delay that.
std::optional<std::uint64_t> ChunkSize(std::string_view line) {
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
    const std::string_view rest = Trimmed(line.substr(end - line.data()));
    if (end == line.data() || error != std::errc() || (!rest.empty() && rest.front() != ';'))
        return std::nullopt;
    return size;
}

}  // namespace

void Arrival::Take(std::string_view more) {
    const std::size_t kept = bytes.size();
    received += more.size();
    more = more.substr(0, keepUpTo - std::min(keepUpTo, kept));
    // Grows as a string does, but never beyond what it keeps, so that a body of 16 MiB holds no 32.
    if (kept + more.size() > bytes.capacity())
        bytes.reserve(std::min(keepUpTo, std::max(2 * bytes.capacity(), kept + more.size())));
    bytes.append(more);
    if (headEnd == 0) ReadHead(kept);
    if (isChunked && !IsReady()) ReadChunks();
}

bool Arrival::TakeContinue() {
    return std::exchange(isContinueAsked, false);
}

void Arrival::ReadHead(std::size_t from) {
    const auto end = bytes.find(HEAD_END, from < HEAD_END.size() ? 0 : from - HEAD_END.size() + 1);
    if (end == bytes.npos || end + HEAD_END.size() > MAX_HEAD_BYTES) {
        if (bytes.size() <= MAX_HEAD_BYTES) return;
        // Cut short, so that it is refused.
        bytes.resize(MAX_HEAD_BYTES);
        return Refuse();
    }
    headEnd = end + HEAD_END.size();
    const std::string_view head(bytes.data(), end + LINE_END.size());
    const auto encoding = Field(head, "transfer-encoding");
    const auto length = Field(head, "content-length");
    const auto expectation = Field(head, "expect");
    if (encoding && IsNamed(*encoding, "chunked")) {
        isChunked = true;
        chunkAt = headEnd;
        // However a body is cut into chunks, twice the limit is more than its framing needs.
        keepUpTo = headEnd + 2 * MAX_REQUEST_BYTES;
        readyAt = keepUpTo;
    } else if (!length) {
        keepUpTo = headEnd;
        readyAt = headEnd;
    } else if (const auto size = Length(*length); !size) {
        Refuse();
    } else if (*size <= MAX_REQUEST_BYTES) {
        keepUpTo = headEnd + *size;
        readyAt = keepUpTo;
    } else if (expectation && IsNamed(*expectation, "100-continue")) {
        // Refused before the client sends a byte of it.
        keepUpTo = headEnd;
        Refuse();
    } else {
        // Enough to tell that it is too long. The rest is read too, up to twice the limit, as a client that
        // is still sending would not get the refusal.
        keepUpTo = headEnd + MAX_REQUEST_BYTES + 1;
        readyAt = headEnd + std::min<std::uint64_t>(*size, 2 * MAX_REQUEST_BYTES);
    }
    bytes.resize(std::min(bytes.size(), keepUpTo));
    isContinueAsked = expectation && IsNamed(*expectation, "100-continue") && !IsReady();
}

void Arrival::ReadChunks() {
    while (!IsReady()) {
        const auto lineEnd = bytes.find(LINE_END, chunkAt);
        if (lineEnd == bytes.npos) {
            if (bytes.size() - chunkAt > (isInTrailer ? MAX_HEAD_BYTES : MAX_CHUNK_LINE)) Refuse();
            return;
        }
        const std::string_view line(bytes.data() + chunkAt, lineEnd - chunkAt);
        const std::size_t next = lineEnd + LINE_END.size();
        if (isInTrailer) {
            if (line.empty()) {
                readyAt = next;
                bytes.resize(next);
            }
            chunkAt = next;
            continue;
        }
        const auto size = ChunkSize(line);
        if (!size) return Refuse();
        if (*size > MAX_REQUEST_BYTES - chunkBytes) {
            // Enough to tell that it is too long.
            keepUpTo = next + (MAX_REQUEST_BYTES - chunkBytes) + 1;
            readyAt = keepUpTo;
            bytes.resize(std::min(bytes.size(), keepUpTo));
            return;
        }
        if (*size == 0) {
            isInTrailer = true;
            chunkAt = next;
            continue;
        }
        const std::size_t end = next + *size;
        if (bytes.size() < end + LINE_END.size()) return;
        if (std::string_view(bytes).substr(end, LINE_END.size()) != LINE_END) return Refuse();
        chunkBytes += *size;
        chunkAt = end + LINE_END.size();
    }
}

}  // namespace standins
