#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The time of the frames, in seconds. Main thread only.
class Clock {
public:
    /// The game time of one `OnFixedStep`.
    static constexpr float kFixedDelta = 0.02F;
    /// A longer frame (a stall, a pause) counts as this long, so that the game does not leap.
    static constexpr float kMaxDelta = 1.0F / 3;

    /// The number of the frame that is running or ran last; the first is 1.
    static std::int64_t Frame();

    /// The game time at the start of this frame, and since the last one. Both follow the time scale.
    static double Time();
    static float Delta();
    /// The same, whatever the time scale.
    static double UnscaledTime();
    static float UnscaledDelta();

    /// The time since the start, read now. With a forced step it is the sum of the steps, so that a run repeats.
    static double RealTime();

    static float TimeScale();
    /// Limited to 0..100; it holds from the next frame on.
    static void SetTimeScale(float scale);

    /// Gives every frame this length in place of the measured one.
    static void ForceStep(std::optional<float> seconds);
    static std::optional<float> ForcedStep();

    /// Begins a frame, and answers how many fixed steps fall into it. The frame loop calls it.
    static int Advance();
};

}  // namespace engine
