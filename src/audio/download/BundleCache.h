#pragma once

#include <cstddef>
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

struct BundleKey {
    std::string address;
    int version = 0;
};

/// The downloaded bundles, in the data folder. It holds only bundles of which every clip has opened. Its
/// tasks do a little each frame; they give no clips when the bundle is bad or the disk fails, and log why.
namespace BundleCache {

constexpr std::size_t LARGEST_BUNDLE = 128 << 20;

bool IsCached(const BundleKey& key);
/// Evicts a bundle that turns out to be damaged. One that the disk fails to give stays for another try.
engine::TaskOf<Clips> Load(BundleKey key);
/// Checks and keeps the body of a finished download, which it lets go of before it opens the clips.
engine::TaskOf<Clips> Admit(BundleKey key, std::shared_ptr<platform::HttpExchange> download);
void ClearAllBut(const BundleKey& spared);

}  // namespace BundleCache
}  // namespace audio
