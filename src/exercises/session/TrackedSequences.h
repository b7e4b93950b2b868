#pragma once

#include <map>
#include <string>

#include "audio/channels/FreeList.h"
#include "exercises/Prelude.h"

namespace exercises {

/// The sound sequences that one session has started. One that has ended is left alone, as its channel may be
/// someone else's by now.
class TrackedSequences {
public:
    /// Plays it unless something is tracked under that name already. A sequence that cannot start throws, and
    /// is tracked all the same, so that it is not tried again.
    void PlayOnce(const std::string& sequenceName, const std::string& trackingName);
    void PlayOnce(const std::string& sequenceName) { PlayOnce(sequenceName, sequenceName); }

    void Pause() const;
    void Resume() const;
    /// Also forgets their names.
    void Stop();

private:
    void ForEachPlaying(auto operation) const;

    std::map<std::string, Lease> leases;
};

}  // namespace exercises
