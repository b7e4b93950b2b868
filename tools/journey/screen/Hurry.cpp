/*
 * Keeps, for each object that a press can reach, the time at which it was first reached. Each
 * Watch builds the map anew and carries earlier times over, so an object that is out of reach at
 * one Watch starts again.
 */
#include "journey/screen/Hurry.h"

#include "journey/screen/Aim.h"
#include "journey/screen/Sight.h"

namespace journey {

void Hurry::Watch(double now) {
    std::unordered_map<const engine::Object*, double> reached;
    for (const Sight& sight : SurveyScreen()) {
        if (!sight.isVisible || CheckReach(sight, Touch::Press)) continue;
        const auto earlier = reachedSince.find(sight.object);
        reached.emplace(sight.object, earlier == reachedSince.end() ? now : earlier->second);
    }
    reachedSince = std::move(reached);
}

double Hurry::ReachedSince(const engine::Object& object, double now) const {
    const auto since = reachedSince.find(&object);
    return since == reachedSince.end() ? now : since->second;
}

}  // namespace journey
