/*
 * Moves the game's time on by one frame for each `Advance`, which settles the frame's length,
 * scales it, adds it to the running sums and works out the fixed steps that are due. Most getters
 * answer what was stored then and so stay the same throughout a frame.
 */
#include "engine/core/frame/Clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {
namespace {

using std::chrono::steady_clock;

const steady_clock::time_point kStart = steady_clock::now();

struct {
    std::int64_t frame = 0;
    double time = 0;
    double unscaledTime = 0;
    double measuredAt = 0;
    double fixedTimeOwed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    std::optional<float> forcedStep;
} state;

float MeasureFrame() {
    const double now = Clock::RealTime();
    // The mark moves on by the full length even when the answer is capped, so a stall is not
    // carried into the next frame.
    const double length = now - std::exchange(state.measuredAt, now);
    // The first frame has none before it to be measured from.
    return state.frame == 0 ? Clock::kFixedDelta : std::min(static_cast<float>(length), Clock::kMaxDelta);
}

}  // namespace

std::int64_t Clock::Frame() {
    return state.frame;
}

double Clock::Time() {
    return state.time;
}

float Clock::Delta() {
    return state.delta;
}

double Clock::UnscaledTime() {
    return state.unscaledTime;
}

float Clock::UnscaledDelta() {
    return state.unscaledDelta;
}

double Clock::RealTime() {
    // With a forced step this stands still within a frame.
    return state.forcedStep ? state.unscaledTime : std::chrono::duration<double>(steady_clock::now() - kStart).count();
}

float Clock::TimeScale() {
    return state.timeScale;
}

void Clock::SetTimeScale(float scale) {
    // Written so that a NaN also fails the comparison and gives 0.
    state.timeScale = scale > 0 ? std::min(scale, 100.0F) : 0;
}

void Clock::ForceStep(std::optional<float> seconds) {
    state.forcedStep = seconds;
}

std::optional<float> Clock::ForcedStep() {
    return state.forcedStep;
}

int Clock::Advance() {
    state.unscaledDelta = state.forcedStep ? *state.forcedStep : MeasureFrame();
    state.delta = state.unscaledDelta * state.timeScale;
    state.unscaledTime += state.unscaledDelta;
    state.time += state.delta;
    ++state.frame;

    // No more than a longest frame's worth, or slow fixed steps would make ever more of themselves.
    state.fixedTimeOwed += std::min(state.delta, kMaxDelta);
    // The remainder is carried over: a frame of 0.03 runs one step and leaves 0.01, then one of
    // 0.035 makes 0.045 and runs two. With the cap above, a frame runs at most 17.
    const int steps = static_cast<int>(state.fixedTimeOwed / kFixedDelta);
    state.fixedTimeOwed -= steps * static_cast<double>(kFixedDelta);
    return steps;
}

}  // namespace engine
