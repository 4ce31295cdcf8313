#pragma once

namespace orvane {

/// A service with a step for each frame, which can be listed with `Engine::AddTickObject`.
class ITickObject {
public:
    virtual ~ITickObject() = default;
    virtual void Update() = 0;
};

}  // namespace orvane
