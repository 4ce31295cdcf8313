#include "engine/core/values/Random.h"

#include <cmath>
#include <mutex>
#include <random>

#include "engine/core/Settings.h"

namespace engine {
namespace {

std::uint32_t Seed() {
    return Settings::Has("randomSeed") ? Settings::Integer("randomSeed", 0) : std::random_device()();
}

/// A whole number from 0 to `most`.
std::uint32_t UpTo(std::uint32_t most) {
    static std::mutex mutex;
    static std::mt19937 generator(Seed());
    const std::scoped_lock lock(mutex);
    return std::uniform_int_distribution<std::uint32_t>(0, most)(generator);
}

}  // namespace

int Random::Range(int from, int to) {
    if (from == to) return from;
    const std::int64_t span = std::int64_t{to} - from;
    const std::int64_t offset = UpTo(static_cast<std::uint32_t>(std::abs(span) - 1));
    return static_cast<int>(from + (span > 0 ? offset : -offset));
}

float Random::Range(float from, float to) {
    constexpr std::uint32_t kSteps = 1U << 24U;  // as many as a float tells apart
    return std::lerp(from, to, static_cast<float>(UpTo(kSteps)) / kSteps);
}

}  // namespace engine
