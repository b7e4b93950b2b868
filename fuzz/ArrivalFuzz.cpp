// Requests as the stand-in server's port reads them off a connection, in pieces of the size that the first
// byte gives, until one is ready to be answered. An odd first byte keeps all in memory; an even one writes
// a body aside beyond that many bytes, as the port does beyond its share, and one that four divides has it
// wait for room that another holds until half way, so that every way is followed.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "Fuzzing.h"
#include "standins/server/http/Arrival.h"

namespace {

/// Made once, and gone with the run. Not a string, which would be destroyed before the run ends.
const char* SpoolFolder() {
    static char folder[] = "/tmp/arrival-fuzz-XXXXXX";
    static const bool isMade = [] {
        if (!mkdtemp(folder)) std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        return true;
    }();
    return isMade ? folder : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr std::uint64_t ROOM = 1 << 20;
    static standins::Spool spool(SpoolFolder(), ROOM);
    const std::size_t piece = data[0] + 1;
    std::string_view text = fuzzing::Text(data + 1, size - 1);
    std::optional<standins::Arrival> holder;
    if (data[0] % 4 == 0) {
        holder.emplace(spool, 0);
        holder->Take("POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n");
        holder->TryReserve();
    }
    standins::Arrival arrival = data[0] % 2 == 1 ? standins::Arrival() : standins::Arrival(spool, data[0]);
    const std::size_t halfWay = text.size() / 2;
    while (!text.empty() && !arrival.IsReady()) {
        arrival.Take(text.substr(0, piece));
        text.remove_prefix(std::min(piece, text.size()));
        if (text.size() <= halfWay) holder.reset();
        arrival.TryReserve();
        arrival.TakeContinue();
    }
    const standins::Arrived request = arrival.Hand();
    std::string kept(static_cast<std::size_t>(request.Size()), '\0');
    for (std::size_t at = 0; at < kept.size();) {
        const std::size_t count = request.ReadAt(at, kept.data() + at, kept.size() - at);
        if (count == 0) std::abort();
        at += count;
    }
    return 0;
}
