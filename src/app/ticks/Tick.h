#pragma once

#include <memory>

namespace orvane {

/// Work for every frame that is not a component. It registers itself with `TickManager` when it is made, belongs to
/// whoever made it, and may be destroyed at any time, also inside an `Update`. Main thread only.
class Tick {
public:
    Tick();
    Tick(const Tick&) = delete;
    Tick& operator=(const Tick&) = delete;
    virtual ~Tick() = default;

    /// `delta` is the frame's length in seconds of game time.
    virtual void Update(float /*delta*/) {}

    /// Lists the tick with the manager, once more if it is listed already.
    void Register();

    /// Once false, the manager drops the tick at its next visit.
    bool isValid = true;
    /// A paused tick keeps its place, and is not stepped.
    bool isPause = false;

protected:
    /// Expires when the tick is destroyed: what code that has called out asks before it touches the tick again.
    std::weak_ptr<Tick> Life() const { return life_; }

private:
    friend class TickManager;

    const std::shared_ptr<Tick> life_;  ///< owns nothing
};

}  // namespace orvane
