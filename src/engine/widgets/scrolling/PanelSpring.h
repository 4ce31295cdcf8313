#pragma once

#include <functional>

#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"

namespace engine {

class Panel;

/// Scrolls a panel to a local position, quickly at first and ever more slowly, while its clip region stays where it
/// is. It runs in unscaled time. Main thread only.
class PanelSpring : public Component {
public:
    /// Starts the panel's spring, which is added when missing, or gives it a new target. The distance left shrinks by
    /// the factor e every 1 / `strength` seconds; without a positive strength it arrives in the next frame. A target
    /// that is not finite is ignored.
    static PanelSpring& Begin(Panel& panel, Vector3 target, float strength);
    /// Leaves the panel where it is, without calling `onFinished`.
    static void Stop(Panel& panel);
    static bool IsMoving(const Panel& panel);

    /// Called once, on arrival. `Begin` clears it, so set it afterwards.
    std::function<void()> onFinished;

private:
    void OnFrame() override;

    Vector3 target_;
    float strength_ = 0;
    bool moving_ = false;
};

}  // namespace engine
