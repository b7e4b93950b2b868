#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace standins {

/// The bytes of one request as they arrive, which tell when it has come whole: at the end of its head, then
/// at the end of a body of its Content-Length or of its chunks. The port keeps one for each connection and
/// hands the bytes on when they are ready.
class Arrival {
public:
    /// A head that has not ended by then is handed on cut there, and refused.
    static constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;

    void Take(std::string_view more);
    bool HasBegun() const { return received > 0; }
    /// Whole, or known to be refused, as beyond a limit or malformed: then the bytes hold enough to tell why.
    bool IsReady() const { return received >= readyAt; }
    /// True once, when the head asks for word to go on before its body is sent, and the body has yet to come.
    bool TakeContinue();
    std::string& Bytes() { return bytes; }
    /// In memory, kept or not.
    std::size_t Held() const { return bytes.capacity(); }

private:
    void ReadHead(std::size_t from);
    void ReadChunks();
    /// The bytes are ready at once, for the reader of requests to refuse.
    void Refuse() { readyAt = 0; }

    std::string bytes;
    /// Of every byte taken, those left out too.
    std::uint64_t received = 0;
    std::uint64_t readyAt = UINT64_MAX;
    /// What is taken beyond this is counted but left out.
    std::size_t keepUpTo = SIZE_MAX;
    /// 0 until the head has ended.
    std::size_t headEnd = 0;
    bool isContinueAsked = false;

    bool isChunked = false;
    /// The start of the next chunk's line of size, or of a line of the trailer.
    std::size_t chunkAt = 0;
    bool isInTrailer = false;
    std::uint64_t chunkBytes = 0;
};

}  // namespace standins
