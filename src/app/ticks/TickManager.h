#pragma once

#include <memory>
#include <vector>

#include "app/ticks/Tick.h"

namespace orvane {

/// The list of ticks, which `Engine` steps once a frame while the scripts run. Main thread only.
class TickManager {
public:
    static TickManager& ins();
    static TickManager& GetIns() { return ins(); }

    /// Appends the tick, leaving `isValid` as it is. One that is listed twice is stepped twice.
    void Register(Tick* tick);
    /// Marks the tick invalid; its entry goes at the next visit.
    void UnRegister(Tick* tick);
    bool IsRegister(const Tick* tick) const;

    /// Steps the ticks from the newest to the oldest; those registered meanwhile wait for the next call. What a tick
    /// throws is logged.
    void Update(float delta);

private:
    TickManager() = default;

    std::vector<std::weak_ptr<Tick>> timers_;
};

}  // namespace orvane
