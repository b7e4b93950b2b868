// Requests as the stand-in server's port reads them off a connection, in pieces of the size that the first
// byte gives, until one is ready to be answered.
#include <algorithm>

#include "Fuzzing.h"
#include "standins/server/http/Arrival.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] + 1;
    std::string_view text = fuzzing::Text(data + 1, size - 1);
    standins::Arrival arrival;
    while (!text.empty() && !arrival.IsReady()) {
        arrival.Take(text.substr(0, piece));
        text.remove_prefix(std::min(piece, text.size()));
        arrival.TakeContinue();
    }
    return 0;
}
