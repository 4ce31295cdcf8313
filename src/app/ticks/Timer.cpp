#include "app/ticks/Timer.h"

#include "engine/core/Guard.h"

namespace orvane {

void Timer::Update(float delta) {
    if (isPause) return;
    time += delta;
    if (!(time > delay)) return;
    time -= delay;

    // Handlers are called through copies, which outlive whatever they do to the timer.
    const std::weak_ptr<Tick> life = Life();
    if (const OnTimerHandler fire = timerHandler) engine::Guard([&] { fire(delta); });
    if (life.expired() || repeat <= 0 || --repeat > 0) return;
    if (const OnCompleteHandler complete = completeHandler) engine::Guard(complete);
    if (!life.expired()) isValid = false;
}

}  // namespace orvane
