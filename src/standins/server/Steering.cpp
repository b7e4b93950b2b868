#include "standins/server/Steering.h"

#include <algorithm>

namespace standins {

platform::DateTime Steering::Now() const {
    return now.value_or(
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()));
}

Answer Steering::Apply(const Request& request, const Responder& carryOut) {
    if (isDown) return {.delivery = Answer::Delivery::None};
    const auto fault = std::ranges::find_if(faults, [&](const Fault& candidate) {
        return candidate.times > 0 && (candidate.path == "*" || candidate.path == request.path);
    });
    if (fault == faults.end()) return carryOut(request);

    --fault->times;
    if (!fault->cut) return fault->answer;
    Answer answer = fault->cut == Cut::Before ? Answer() : carryOut(request);
    answer.delivery = fault->cut == Cut::Midway ? Answer::Delivery::Half : Answer::Delivery::None;
    return answer;
}

}  // namespace standins
