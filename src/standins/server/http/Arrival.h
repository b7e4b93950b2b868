#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "standins/server/http/Arrived.h"

namespace standins {

/// The bytes of one request as they arrive, which tell when it has come whole: at the end of its head, then
/// at the end of a body of its Content-Length or of its chunks. Its head and the first part of its body are
/// kept in memory, and the rest is written aside to a spool. The port keeps one for each connection and
/// hands the request on when it is ready.
class Arrival {
public:
    /// A head that has not ended by then is handed on cut there, and refused.
    static constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
    /// Of a body, what memory keeps before the rest is written aside.
    static constexpr std::size_t BODY_BYTES_IN_MEMORY = 64 << 10;

    /// Keeps all in memory.
    Arrival() = default;
    Arrival(Spool& spool, std::size_t bodyBytesInMemory = BODY_BYTES_IN_MEMORY)
        : spool(&spool), bodyBytesInMemory(bodyBytesInMemory) {}

    void Take(std::string_view more);
    bool HasBegun() const { return received > 0; }
    /// Whole, or known to be refused, as beyond a limit or malformed, or unkept: then what is handed on holds
    /// enough to tell why.
    bool IsReady() const { return received >= readyAt; }
    /// True once, when the head asks for word to go on before its body is sent, and the body has yet to come.
    bool TakeContinue();
    /// Whether it waits for room in the spool for what its head says may come, and for a file there: it is to
    /// be read no further until then.
    bool IsWaitingForRoom() const { return roomNeeded > 0 && !hasRoom; }
    /// Reserves the room that it waits for, and opens its file, if the spool has room now and the process a
    /// handle.
    void TryReserve();
    /// Whether it has the room that it waited for, and has yet to come whole.
    bool HoldsRoom() const { return roomNeeded > 0 && hasRoom && !IsReady(); }
    /// What is still to come before it is ready.
    std::uint64_t ToCome() const { return readyAt > received ? readyAt - received : 0; }
    /// Keeps all that is to come in memory, as if it had its room.
    void KeepInMemory();
    /// What it has kept. The arrival is done with.
    Arrived Hand();
    /// In memory, kept or not.
    std::size_t Held() const { return arrived.Memory().capacity() + waitingForRoom.capacity(); }

private:
    enum class Chunks { Size, Data, DataEnd, Trailer, BeyondLimit };

    /// From where the head may end, at the earliest.
    void ReadHead(std::size_t from);
    /// Follows the chunks of a body as it comes, and gives how much of it belongs to the request.
    std::size_t ReadChunks(std::string_view body);
    /// Keeps what belongs to the request: in memory up to its share, then in the spool.
    void Keep(std::string_view more);
    /// The request is ready at once, for the reader of requests to refuse.
    void Refuse() { readyAt = 0; }

    Spool* spool = nullptr;
    std::size_t bodyBytesInMemory = SIZE_MAX;
    Arrived arrived;
    /// Of the spool, what the head says may come beyond the body's share of memory.
    std::uint64_t roomNeeded = 0;
    bool hasRoom = false;
    /// What came beyond the body's share of memory before the room had been reserved.
    std::string waitingForRoom;
    /// Of every byte taken, those left out too.
    std::uint64_t received = 0;
    /// In memory and in the spool.
    std::uint64_t kept = 0;
    std::uint64_t readyAt = UINT64_MAX;
    /// What is taken beyond this is counted but left out.
    std::uint64_t keepUpTo = UINT64_MAX;
    /// 0 until the head has ended.
    std::size_t headEnd = 0;
    bool asksToContinue = false;
    bool isContinueAsked = false;

    bool isChunked = false;
    Chunks chunks = Chunks::Size;
    /// The line of a chunk's size, or of the trailer, so far; or the end of a chunk's data.
    std::string line;
    /// Of the chunk's data, yet to come.
    std::uint64_t chunkLeft = 0;
    /// Of all the chunks' data so far.
    std::uint64_t chunkBytes = 0;
};

}  // namespace standins
