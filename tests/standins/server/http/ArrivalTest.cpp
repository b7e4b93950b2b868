/*
 * Feeds requests to an Arrival in pieces, as a connection would, and checks when it gets ready and
 * which bytes it hands on. Where a spool is used, the steps keep one order: Take brings bytes,
 * TryReserve asks for room once the head is known, and Hand gives the request out when IsReady
 * says so. The room in a spool is shared between arrivals and comes back when the request that was
 * handed out is gone.
 */
#include <gtest/gtest.h>

#include "standins/server/http/Arrival.h"
#include "standins/server/http/Exchange.h"
#include "support/TemporaryFolder.h"

namespace standins {
namespace {

const std::string GET = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
// Lacks the blank line that ends a head, so that each case can add headers of its own.
const std::string POST = "POST / HTTP/1.1\r\nHost: a\r\n";
// The capital letter checks that the coding is matched without regard to case.
const std::string CHUNKED = POST + "Transfer-Encoding: Chunked\r\n\r\n";

/// All that it kept, in memory and written aside.
std::string Kept(Arrival& arrival) {
    // The request ends with this function and gives back its room in the spool, which the checks
    // of Reserved() after a call rely on.
    const Arrived request = arrival.Hand();
    std::string kept(request.Size(), '\0');
    // Allows for a ReadAt that gives less than asked, by going on from where the last one ended.
    for (std::size_t at = 0; at < kept.size();) at += request.ReadAt(at, kept.data() + at, kept.size() - at);
    return kept;
}

class ArrivalTest : public testing::Test, protected support::TemporaryFolder {
protected:
    // The folder is a base class, so it exists before this member is made and outlives it.
    Spool spool{Folder() + "/spool", UINT64_MAX};
};

TEST_F(ArrivalTest, IsReadyOnceItsHeadAndBodyHaveComeOrItsFramingIsWrongWhereverItKeepsThem) {
    struct Case {
        std::vector<std::string> parts;
        /// After which part, or -1 for none.
        int readyAfter;
        /// What is handed on, if it gets ready.
        std::string kept;
    };
    // Wrong framing makes a request ready at once, with what has come so far: "3x" is no length,
    // and "2\r\nabc" has a third byte where the chunk should end. Of two lengths the first counts,
    // so 4 and then 1 still waits after "abc". Chunked coding outranks a length, while gzip leaves
    // the length in force. Chunk sizes are hexadecimal: "A" takes ten bytes. A head is cut at
    // MAX_HEAD_BYTES: "GET /" is 5 bytes, which leaves MAX_HEAD_BYTES - 5 letters, and a head of
    // exactly that size still waits for its end.
    const Case cases[] = {
        {{"GET / HTTP/1.1\r\nHost: a\r\n\r", "\n"}, 1, GET},
        {{"GET / HTTP/1.1\r\n", "Host: a\r\n", "\r"}, -1, ""},
        {{GET + "body"}, 0, GET},
        {{POST + "Content-Length: 5\r\n\r\nab", "cde", "next"}, 1, POST + "Content-Length: 5\r\n\r\nabcde"},
        {{POST + "content-LENGTH: \t3 \r\n\r\n", "abcd"}, 1, POST + "content-LENGTH: \t3 \r\n\r\nabc"},
        {{POST + "Content-Length: 0\r\n\r\n"}, 0, POST + "Content-Length: 0\r\n\r\n"},
        {{POST + "Content-Length: 4\r\nContent-Length: 1\r\n\r\nabc"}, -1, ""},
        {{POST + "Content-Length: 3x\r\n\r\na"}, 0, POST + "Content-Length: 3x\r\n\r\na"},
        {{POST + "Content-Length: +3\r\n\r\n"}, 0, POST + "Content-Length: +3\r\n\r\n"},
        {{POST + "\r\n"}, 0, POST + "\r\n"},
        {{CHUNKED, "3;name=value\r\nabc\r\n", "A\r\n0123456789", "\r\n0\r\n", "\r\n"},
         4,
         CHUNKED + "3;name=value\r\nabc\r\nA\r\n0123456789\r\n0\r\n\r\n"},
        {{CHUNKED + "1\r\na\r\n0\r\nChecked: yes\r\n", "\r\nnext"},
         1,
         CHUNKED + "1\r\na\r\n0\r\nChecked: yes\r\n\r\n"},
        {{CHUNKED + "1\r\na\r\n0\r\nChecked: yes\r\n"}, -1, ""},
        {{CHUNKED + "2\r\nabc\r\n"}, 0, CHUNKED + "2\r\nabc\r\n"},
        {{CHUNKED + "-1\r\n"}, 0, CHUNKED + "-1\r\n"},
        {{CHUNKED + "g\r\n"}, 0, CHUNKED + "g\r\n"},
        {{CHUNKED + std::string(40, 'F') + "\r\n"}, 0, CHUNKED + std::string(40, 'F') + "\r\n"},
        {{CHUNKED + std::string(5000, '1')}, 0, CHUNKED + std::string(5000, '1')},
        {{POST + "Transfer-Encoding: gzip\r\nContent-Length: 1\r\n\r\n", "ab"},
         1,
         POST + "Transfer-Encoding: gzip\r\nContent-Length: 1\r\n\r\na"},
        {{POST + "Transfer-Encoding: chunked\r\nContent-Length: 1\r\n\r\na"}, -1, ""},
        {{"GET /" + std::string(Arrival::MAX_HEAD_BYTES, 'a')},
         0,
         "GET /" + std::string(Arrival::MAX_HEAD_BYTES - 5, 'a')},
        {{"GET / HTTP/1.1\r\n" + std::string(Arrival::MAX_HEAD_BYTES, 'a') + "\r\n\r\n"},
         0,
         "GET / HTTP/1.1\r\n" + std::string(Arrival::MAX_HEAD_BYTES - 16, 'a')},
        {{"GET /" + std::string(Arrival::MAX_HEAD_BYTES - 5, 'a')}, -1, ""},
    };
    // In memory alone, and with all but the first bytes of a body written aside.
    for (const std::size_t inMemory : {SIZE_MAX, std::size_t{0}, std::size_t{1}}) {
        for (const auto& [parts, readyAfter, kept] : cases) {
            // SIZE_MAX picks an arrival without a spool.
            Arrival arrival = inMemory == SIZE_MAX ? Arrival() : Arrival(spool, inMemory);
            int readyAt = -1;
            // Stops at the first part that makes it ready, so the part "next" is never taken.
            for (int part = 0; part < static_cast<int>(parts.size()) && readyAt < 0; ++part) {
                arrival.Take(parts[part]);
                // Any part may be the one that completes the head, so room is asked for after
                // each.
                arrival.TryReserve();
                if (arrival.IsReady()) readyAt = part;
            }
            EXPECT_EQ(readyAt, readyAfter) << inMemory << ": " << parts.front().substr(0, 80);
            EXPECT_EQ(readyAt >= 0 ? Kept(arrival) : "", kept)
                << inMemory << ": " << parts.front().substr(0, 80);
        }
        // By now the arrivals of this round are gone, and those that never got ready must have
        // returned their room too.
        EXPECT_EQ(spool.Reserved(), 0u) << "given back";
    }
}

TEST_F(ArrivalTest, WritesABodyAsideBeyondItsShareOfMemoryAndRefusesOneThatCannotBeKept) {
    const std::string head = POST + "Content-Length: 300000\r\n\r\n";
    const std::string body(300000, 'a');
    Arrival arrival(spool);
    arrival.Take(head + body.substr(0, 100000));
    // The first part holds the whole head, so the length is known and room can be reserved before
    // the rest comes.
    arrival.TryReserve();
    arrival.Take(body.substr(100000));
    ASSERT_TRUE(arrival.IsReady());
    EXPECT_LT(arrival.Held(), head.size() + 2 * Arrival::BODY_BYTES_IN_MEMORY);
    // Room is taken only for what goes beyond the share in memory, not for the whole body.
    EXPECT_EQ(spool.Reserved(), 300000 - Arrival::BODY_BYTES_IN_MEMORY);
    {
        // The block ends the request, and only then may the reservation fall to 0.
        const Arrived request = arrival.Hand();
        EXPECT_FALSE(request.IsUnkept());
        EXPECT_EQ(request.Size(), head.size() + body.size());
    }
    EXPECT_EQ(spool.Reserved(), 0u);

    // Where no file can be made, as on a full disk.
    Spool nowhere(Folder() + "/missing/spool", UINT64_MAX);
    Arrival unkept(nowhere, 10);
    unkept.Take(head + std::string(100, 'a'));
    unkept.TryReserve();
    // Ready after 100 of 300000 bytes: once the body cannot be kept, there is no use in waiting
    // for the rest.
    EXPECT_TRUE(unkept.IsReady());
    const Arrived request = unkept.Hand();
    EXPECT_TRUE(request.IsUnkept());
    EXPECT_EQ(nowhere.Reserved(), 0u);
}

TEST_F(ArrivalTest, ReservesTheRoomThatItsHeadAsksForBeforeWritingAsideAndWaitsForItWhileOthersHoldIt) {
    const std::string head = POST + "Content-Length: 1000\r\n\r\n";
    Spool small(Folder() + "/small", 1500);
    Arrival first(small, 10);
    Arrival second(small, 10);
    // Three bytes would fit in the 10 in memory, yet it waits, since the head already announces
    // 990 more than that.
    first.Take(head + "abc");
    second.Take(head + std::string(100, 'b'));
    EXPECT_TRUE(first.IsWaitingForRoom()) << "until it is asked to reserve";
    first.TryReserve();
    second.TryReserve();
    EXPECT_FALSE(first.IsWaitingForRoom());
    EXPECT_TRUE(second.IsWaitingForRoom()) << "990 and 990 do not fit in 1500";
    EXPECT_EQ(small.Reserved(), 990u);

    first.Take(std::string(997, 'a'));
    ASSERT_TRUE(first.IsReady());
    EXPECT_EQ(Kept(first), head + "abc" + std::string(997, 'a'));
    // The first request was handed out and dropped in Kept, so its 990 are free again and a second
    // try succeeds.
    second.TryReserve();
    ASSERT_FALSE(second.IsWaitingForRoom());
    second.Take(std::string(900, 'b'));
    ASSERT_TRUE(second.IsReady());
    // The 100 bytes that came while it waited for room must be there as well.
    EXPECT_EQ(Kept(second), head + std::string(1000, 'b'));
    EXPECT_EQ(small.Reserved(), 0u);
}

TEST_F(ArrivalTest, KeepsOfABodyBeyondTheLimitOnlyEnoughToTellAndReadsOnToTwiceTheLimit) {
    const std::string head = POST + "Content-Length: 40000000\r\n\r\n";
    Arrival sized(spool);
    sized.Take(head);
    sized.TryReserve();
    sized.Take(std::string(MAX_REQUEST_BYTES, 'a'));
    // This makes one byte less than twice the limit, so the next byte decides.
    sized.Take(std::string(MAX_REQUEST_BYTES - 1, 'b'));
    EXPECT_FALSE(sized.IsReady());
    sized.Take("b");
    EXPECT_TRUE(sized.IsReady());
    // One byte beyond the limit is kept, which is enough to see that the body is too long.
    EXPECT_EQ(Kept(sized), head + std::string(MAX_REQUEST_BYTES, 'a') + 'b');

    // 0x600001 bytes after 0xA00000 are one beyond the limit.
    const std::string chunks = CHUNKED + "A00000\r\n" + std::string(0xA00000, 'a') + "\r\n600001\r\n";
    Arrival chunked(spool);
    chunked.Take(CHUNKED);
    chunked.TryReserve();
    chunked.Take(chunks.substr(CHUNKED.size()) + std::string(0x600000, 'b'));
    EXPECT_FALSE(chunked.IsReady());
    // The first "b" is the byte beyond the limit and makes it ready; the second is not kept.
    chunked.Take("bb");
    EXPECT_TRUE(chunked.IsReady());
    EXPECT_EQ(Kept(chunked), chunks + std::string(0x600001, 'b'));
}

TEST(Arrival, AsksToContinueOnceAndOnlyForABodyYetToComeWithinTheLimit) {
    const std::string head = POST + "Expect: 100-Continue\r\nContent-Length: 2\r\n\r\n";
    Arrival waiting;
    waiting.Take(head);
    EXPECT_TRUE(waiting.TakeContinue());
    EXPECT_FALSE(waiting.TakeContinue());

    Arrival sent;
    // The body came along with its head, so there is nothing left to ask for.
    sent.Take(head + "ab");
    EXPECT_FALSE(sent.TakeContinue());
    Arrival bodiless;
    bodiless.Take(POST + "Expect: 100-continue\r\n\r\n");
    EXPECT_FALSE(bodiless.TakeContinue());

    const std::string tooLong = POST + "Expect: 100-continue\r\nContent-Length: 16777217\r\n\r\n";
    Arrival refused;
    refused.Take(tooLong);
    EXPECT_FALSE(refused.TakeContinue());
    // The length is one over the limit of 16777216. The request is ready with its head alone, as
    // the client is still holding the body back.
    EXPECT_TRUE(refused.IsReady());
    EXPECT_EQ(Kept(refused), tooLong);
}

}  // namespace
}  // namespace standins
