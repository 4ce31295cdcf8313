/*
 * Measures what 10,000 objects without callbacks add to the cost of a frame. Both sides run 1000
 * frames with the same 100 moving objects, and the idle ones are created or destroyed between
 * turns, outside the timing.
 */
#include <vector>

#include "Benchmark.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/SceneObject.h"

namespace orvane::bench {
namespace {

using namespace engine;

class Worker final : public Component {
    // Moves its object in each frame, so that the baseline has real work to be compared with.
    void OnFrame() override { Owner().SetLocalPosition(Owner().LocalPosition() + kForward); }
};

class Idler final : public Component {};

void RunFrames(int count) {
    while (count-- > 0) FrameLoop::RunFrame();
}

double MeasureIdleObjects() {
    for (int count = 0; count < 100; ++count) SceneObject::Create("Worker")->Add<Worker>();

    std::vector<Ref<SceneObject>> idle;
    // Brings the number of idle objects to exactly `count`, from above or below.
    const auto keepIdle = [&](std::size_t count) {
        for (; idle.size() > count; idle.pop_back()) idle.back()->DestroyNow();
        while (idle.size() < count) idle.emplace_back(SceneObject::Create("Idle"))->Add<Idler>();
        RunFrames(3);  // a new component is visited once, to learn that it has no callbacks
    };
    const Work frames = [] { RunFrames(1000); };
    return RatioInTurns(Side{frames, [&] { keepIdle(10'000); }}, Side{frames, [&] { keepIdle(0); }});
}

const Benchmark kIdleObjects("idle-objects", 1.2, &MeasureIdleObjects);

}  // namespace
}  // namespace orvane::bench
