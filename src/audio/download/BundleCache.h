#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace platform {
class AudioClip;
class HttpExchange;
}  // namespace platform

namespace audio {

using Clips = std::vector<std::shared_ptr<const platform::AudioClip>>;

/// What a bundle is known by, wherever it was downloaded from: the same bundle may come from another origin,
/// such as the stand-in server on another port.
struct BundleKey {
    /// As the store names it, with the version of its clips, such as "maruva_a_4".
    std::string name;
    /// Of the cache itself.
    int version = 0;
};

/// The downloaded bundles, in the data folder. It holds only bundles of which every clip has opened. Its
/// tasks do a little each frame; they give no clips when the bundle is bad or the disk fails, and log why.
namespace BundleCache {

constexpr std::size_t LARGEST_BUNDLE = 128 << 20;

/// What a load or an admission gave.
struct Outcome {
    enum class Fault {
        NONE,
        /// The bundle is bad, and has gone.
        DAMAGED,
        /// The phone's storage failed it: the bundle itself may be sound.
        STORAGE,
        /// The phone's storage had no room for it.
        NO_ROOM,
    };

    /// None without a fault.
    Clips clips;
    Fault fault = Fault::NONE;
};

bool IsCached(const BundleKey& key);
/// Whether a download of that many bytes could be kept, once the other bundles and what an earlier download
/// left unchecked, which a download clears, have gone: false only where the phone tells how much room it has,
/// and that is less.
bool MakeRoomFor(const BundleKey& key, std::uint64_t bytes);
/// A bundle that was cached under the name that its address gave it, as bundles were before, takes the name
/// of its key, or goes if that has a bundle already. An address that has changed since finds none.
void AdoptFormerFile(const BundleKey& key, const std::string& address);
/// Evicts a bundle that turns out to be damaged. One that the disk fails to give stays for another try.
engine::TaskOf<Outcome> Load(BundleKey key);
/// Checks and keeps the body of a finished download, which it lets go of before it opens the clips. A
/// download that the disk fails to keep or to give back is no damaged one: what was cached before stays.
engine::TaskOf<Outcome> Admit(BundleKey key, std::shared_ptr<platform::HttpExchange> download);
void ClearAllBut(const BundleKey& spared);

}  // namespace BundleCache
}  // namespace audio
