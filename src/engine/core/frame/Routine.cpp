/*
 * Makes the waits that a routine yields, stamped with the current frame, and resumes a chain of
 * awaiting routines from its innermost one.
 */
#include "engine/core/frame/Routine.h"

#include "engine/core/frame/Clock.h"

namespace engine {
namespace {

double AtLeastZero(float seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

Wait NextFrame() {
    return {Wait::For::NextFrame, 0, Clock::Frame()};
}

Wait Seconds(float seconds) {
    return {Wait::For::GameTime, Clock::Time() + AtLeastZero(seconds), Clock::Frame()};
}

Wait RealSeconds(float seconds) {
    return {Wait::For::RealTime, Clock::RealTime() + AtLeastZero(seconds), Clock::Frame()};
}

Wait EndOfFrame() {
    return {Wait::For::EndOfFrame, 0, Clock::Frame()};
}

const Wait* Routine::Resume(const bool& stopped) {
    while (handle_ && !handle_.done() && !stopped) {
        promise_type& promise = handle_.promise();
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume(stopped)) return wait;
            // The inner routine has ended or was stopped. If it ended, the outer one goes on in
            // this same call, and its await rethrows the inner one's error.
            promise.inner = nullptr;
            continue;
        }
        handle_.resume();
        // With `inner` just set, the loop goes round to run that one first, as `wait` is then out
        // of date.
        if (!handle_.done() && !promise.inner && !stopped) return &promise.wait;
    }
    return nullptr;
}

void Routine::RethrowError() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace engine
