#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "standins/server/http/Exchange.h"

namespace standins {

/// When a connection breaks: before the request is carried out, after it, or in the middle of the answer.
enum class Cut { Before, After, Midway };

/// What the version check is told.
struct Release {
    /// Empty means that the app is the latest.
    std::string version;
    /// Any other version is refused.
    bool isForced = false;
    std::string apkUrl;
};

/// Something that goes wrong with the next requests for a path.
struct Fault {
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// Without the first slash and the query. "*" is any.
    std::string path;
    int times = ALWAYS;
    std::optional<Cut> cut;
    /// Is given without a cut, and the request is not carried out.
    Answer answer;
};

/// All that tests and journeys have told the server to do differently.
struct Steering {
    /// Every connection closes without an answer.
    bool isDown = false;
    bool activatesAccounts = true;
    Release release;
    /// Ages are counted up to this, and birth years taken up to its year. Empty means the system's time.
    std::optional<platform::DateTime> now;
    /// The oldest that fits a request applies.
    std::vector<Fault> faults;

    /// `now`, or the system's time.
    platform::DateTime Now() const;

    /// Has `carryOut` answer, as far as the faults let it.
    Answer Apply(const Request& request, const Responder& carryOut);
};

}  // namespace standins
