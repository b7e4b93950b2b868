/*
 * Both functions draw from one Mersenne Twister, made on first use in each launch and seeded from
 * the device's facts, so the order of calls decides which numbers each gets.
 */
#include "engine/Random.h"

#include <random>

#include "engine/Basics.h"
#include "engine/PerLaunch.h"
#include "platform/DeviceFacts.h"

namespace engine {
namespace {

struct Generator : std::mt19937 {
    Generator() : std::mt19937(Device().facts.randomSeed) {}
};

PerLaunch<Generator> generator;

}  // namespace

float RandomRange(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(*generator);
}

int RandomIndex(int count) {
    return std::uniform_int_distribution(0, count - 1)(*generator);
}

}  // namespace engine
