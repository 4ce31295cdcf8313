#pragma once

#include "engine/core/objects/Component.h"
#include "engine/script/ScriptFunction.h"

namespace engine {

class ScriptMachine;

/// Raises the frame's events inside one machine's scripts, and resumes their waiting coroutines. It gives them:
///
///     Looper.OnFrame(f)  Looper.OnLateFrame(f)  Looper.OnFixedStep(f)
///         call f(delta) from the next such event on, and answer a function that ends that
///     coroutine.start(f, ...)      runs f up to its first wait, and answers the coroutine
///     coroutine.stop(co)           it is not resumed again
///     coroutine.waitFrames(n)      n frames later; 1 by default
///     coroutine.waitSeconds(s)     on a later frame, once that much game time has passed
///     coroutine.waitUntil(f)       on the first later frame on which f() holds
///
/// Coroutines are resumed after the `OnFrame` listeners. An error in either is logged, and the others still run.
class Looper final : public Component {
public:
    void Drive(ScriptMachine& machine);

private:
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    ScriptFunction fixedStep_;
    ScriptFunction frame_;
    ScriptFunction lateFrame_;
};

}  // namespace engine
