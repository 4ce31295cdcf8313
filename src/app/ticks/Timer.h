#pragma once

#include <functional>

#include "app/ticks/Tick.h"

namespace orvane {

/// Fires each time more than `delay` seconds of frame time have passed, at most once a frame. A handler may replace
/// the handlers or destroy the timer. Main thread only.
class Timer : public Tick {
public:
    /// Takes the frame's length, not the period.
    using OnTimerHandler = std::function<void(float delta)>;
    using OnCompleteHandler = std::function<void()>;

    Timer(float delay, int repeat) : delay(delay), repeat(repeat) {}

    void Update(float delta) override;
    void resetTime() { time = 0; }

    OnTimerHandler timerHandler;
    /// Called after the last firing.
    OnCompleteHandler completeHandler;
    float delay;
    /// The seconds gathered towards the next firing.
    float time = 0;
    /// The firings left; 0 or less never ends.
    int repeat;
};

}  // namespace orvane
