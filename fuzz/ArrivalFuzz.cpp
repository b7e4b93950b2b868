// Requests as the stand-in server's port reads them off a connection, in pieces of the size that the first
// byte gives, until one is ready to be answered. An odd first byte keeps all in memory; an even one writes
// a body aside beyond that many bytes, as the port does beyond its share, so that both ways are followed.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "Fuzzing.h"
#include "standins/server/http/Arrival.h"

namespace {

standins::Spool& TheSpool() {
    static std::string folder = [] {
        std::string name = "/tmp/arrival-fuzz-XXXXXX";
        return std::string(mkdtemp(name.data()) ? name : "/tmp");
    }();
    static standins::Spool spool(folder, UINT64_MAX);
    return spool;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] + 1;
    std::string_view text = fuzzing::Text(data + 1, size - 1);
    standins::Arrival arrival =
        data[0] % 2 == 1 ? standins::Arrival() : standins::Arrival(TheSpool(), data[0]);
    while (!text.empty() && !arrival.IsReady()) {
        arrival.Take(text.substr(0, piece));
        arrival.TryReserve();
        text.remove_prefix(std::min(piece, text.size()));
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
