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

/// Grows as a string does, but never beyond the limit, so that a body of 16 MiB holds no 32.
void Append(std::string& to, std::string_view more, std::uint64_t limit) {
    const std::size_t size = to.size() + more.size();
    if (size > to.capacity())
        to.reserve(
            static_cast<std::size_t>(std::min<std::uint64_t>(limit, std::max(2 * to.capacity(), size))));
    to.append(more);
}

}  // namespace

void Arrival::Take(std::string_view more) {
    received += more.size();
    more = more.substr(0, keepUpTo - std::min(keepUpTo, kept));
    if (headEnd > 0) {
        Keep(more.substr(0, isChunked ? ReadChunks(more) : more.size()));
    } else {
        std::string& memory = arrived.Memory();
        const std::size_t from = memory.size();
        Append(memory, more, UINT64_MAX);
        kept = memory.size();
        ReadHead(from);
        if (headEnd == 0) return;
        // What came after the head is the first part of the body.
        const std::string body = memory.substr(headEnd, keepUpTo - headEnd);
        memory.resize(headEnd);
        kept = headEnd;
        if (spool && !IsReady() && keepUpTo - headEnd > bodyBytesInMemory)
            roomNeeded = keepUpTo - headEnd - bodyBytesInMemory;
        Keep(std::string_view(body).substr(0, isChunked && !IsReady() ? ReadChunks(body) : body.size()));
    }
    isContinueAsked = asksToContinue && !IsReady();
}

void Arrival::TryReserve() {
    if (!IsWaitingForRoom() || !arrived.Reserve(*spool, roomNeeded)) return;
    hasRoom = true;
    if (!waitingForRoom.empty() && !arrived.WriteAside(waitingForRoom)) Refuse();
    std::string().swap(waitingForRoom);
}

void Arrival::KeepInMemory() {
    if (!IsWaitingForRoom()) return;
    hasRoom = true;
    bodyBytesInMemory = SIZE_MAX;
    arrived.Memory().append(waitingForRoom);
    std::string().swap(waitingForRoom);
}

Arrived Arrival::Hand() {
    // Small, as it is read no further while it waits.
    arrived.Memory().append(waitingForRoom);
    return std::move(arrived);
}

bool Arrival::TakeContinue() {
    asksToContinue = false;
    return std::exchange(isContinueAsked, false);
}

void Arrival::ReadHead(std::size_t from) {
    std::string& memory = arrived.Memory();
    const auto end = memory.find(HEAD_END, from < HEAD_END.size() ? 0 : from - HEAD_END.size() + 1);
    if (end == memory.npos || end + HEAD_END.size() > MAX_HEAD_BYTES) {
        if (memory.size() <= MAX_HEAD_BYTES) return;
        // Cut short, so that it is refused.
        memory.resize(MAX_HEAD_BYTES);
        kept = MAX_HEAD_BYTES;
        return Refuse();
    }
    headEnd = end + HEAD_END.size();
    const std::string_view head(memory.data(), end + LINE_END.size());
    const auto encoding = Field(head, "transfer-encoding");
    const auto length = Field(head, "content-length");
    const auto expectation = Field(head, "expect");
    asksToContinue = expectation && IsNamed(*expectation, "100-continue");
    if (encoding && IsNamed(*encoding, "chunked")) {
        isChunked = true;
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
    } else if (asksToContinue) {
        // Refused before the client sends a byte of it.
        keepUpTo = headEnd;
        Refuse();
    } else {
        // Enough to tell that it is too long. The rest is read too, up to twice the limit, as a client that
        // is still sending would not get the refusal.
        keepUpTo = headEnd + MAX_REQUEST_BYTES + 1;
        readyAt = headEnd + std::min<std::uint64_t>(*size, 2 * MAX_REQUEST_BYTES);
    }
}

std::size_t Arrival::ReadChunks(std::string_view body) {
    std::size_t at = 0;
    while (at < body.size()) {
        if (chunks == Chunks::BeyondLimit) return std::min<std::uint64_t>(body.size(), keepUpTo - kept);
        if (chunks == Chunks::Data) {
            const auto taken = static_cast<std::size_t>(std::min<std::uint64_t>(chunkLeft, body.size() - at));
            at += taken;
            chunkLeft -= taken;
            chunkBytes += taken;
            if (chunkLeft == 0) chunks = Chunks::DataEnd;
            continue;
        }
        if (chunks == Chunks::DataEnd) {
            if (body[at++] != LINE_END[line.size()]) {
                Refuse();
                return body.size();
            }
            line += LINE_END[line.size()];
            if (line == LINE_END) {
                line.clear();
                chunks = Chunks::Size;
            }
            continue;
        }
        // A line of a chunk's size, or of the trailer.
        const auto lineEnd = body.find('\n', at);
        const std::size_t next = lineEnd == body.npos ? body.size() : lineEnd + 1;
        line.append(body.substr(at, next - at));
        at = next;
        if (!line.ends_with(LINE_END)) {
            if (line.size() > (chunks == Chunks::Trailer ? MAX_HEAD_BYTES : MAX_CHUNK_LINE)) {
                Refuse();
                return body.size();
            }
            continue;
        }
        if (chunks == Chunks::Trailer) {
            if (line == LINE_END) {
                readyAt = kept + at;
                return at;
            }
            line.clear();
            continue;
        }
        const auto size = ChunkSize(std::string_view(line).substr(0, line.size() - LINE_END.size()));
        line.clear();
        if (!size) {
            Refuse();
            return body.size();
        }
        if (*size > MAX_REQUEST_BYTES - chunkBytes) {
            // Enough to tell that it is too long.
            keepUpTo = kept + at + (MAX_REQUEST_BYTES - chunkBytes) + 1;
            readyAt = keepUpTo;
            chunks = Chunks::BeyondLimit;
        } else {
            chunkLeft = *size;
            chunks = *size == 0 ? Chunks::Trailer : Chunks::Data;
        }
    }
    return body.size();
}

void Arrival::Keep(std::string_view more) {
    std::string& memory = arrived.Memory();
    kept += more.size();
    // All of it, where nothing was to go aside: a small body, or one refused.
    if (roomNeeded == 0) return Append(memory, more, keepUpTo);
    const std::size_t inMemory = memory.size() - headEnd;
    const std::size_t room = bodyBytesInMemory - std::min(bodyBytesInMemory, inMemory);
    Append(memory, more.substr(0, room),
           std::min<std::uint64_t>(keepUpTo, headEnd + std::min<std::uint64_t>(bodyBytesInMemory, keepUpTo)));
    if (more.size() <= room) return;
    if (IsWaitingForRoom())
        waitingForRoom.append(more.substr(room));
    else if (!arrived.WriteAside(more.substr(room)))
        Refuse();
}

}  // namespace standins
