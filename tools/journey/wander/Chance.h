#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace journey::wander {

/// The wanderer's one source of chance. The draws are its own arithmetic over a 64-bit Mersenne twister,
/// whose sequence the standard fixes, so that a seed makes the same walk with any standard library.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : bits(seed) {}

    /// From 0 to `count` - 1. `count` is above 0.
    std::size_t Below(std::size_t count);
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    /// At least `low`, and below `high`.
    float Between(float low, float high);
    /// An index, each as likely as its weight. Some weight is above 0.
    std::size_t Weighted(std::span<const int> weights);

    /// Of an array or a vector, which is not empty.
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Below(std::size(items))];
    }

private:
    std::mt19937_64 bits;
};

}  // namespace journey::wander
