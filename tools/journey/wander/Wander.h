#pragma once

#include <cstdint>

#include "journey/Runner.h"

namespace journey::wander {

/// Uses the app at random on a fresh phone: it signs up through the screens, then taps, drags, types hostile
/// text, presses back, waits, kills and restarts the app, and switches faults of the server, the network,
/// the storage and the headband on and off. Now and then it runs an errand, such as a whole session, so that
/// sessions are finished. The same seed makes the same walk. Every action goes to `wander.log` in the output
/// folder. Throws `Failure` on a crash, an escaped exception, a faulty text, a screen with no way on, an
/// audio channel left taken at the menu, or a finished session that is missing or doubled once the faults
/// are over and a sync has run.
void Wander(const RunOptions& options, std::uint64_t seed, float minutes, const Launcher& launcher);

}  // namespace journey::wander
