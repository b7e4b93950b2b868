#pragma once

#include <string>

namespace journey {
class Journey;
}

namespace journey::wander {

class Chance;

/// Switches the faults of the server, the network, the storage and the headband on and off at random, as
/// the journeys' own verbs would.
class Faults {
public:
    Faults(Journey& journey, Chance& chance) : journey(journey), chance(chance) {}

    /// Returns what was done, as a line for the walk's record.
    std::string Toggle();
    /// Everything works again, and the headband is in range and worn well.
    void HealAll();

private:
    std::string ToggleServer();
    std::string ToggleNetwork();
    std::string ToggleStorage();
    std::string ToggleHeadband();

    Journey& journey;
    Chance& chance;
};

}  // namespace journey::wander
