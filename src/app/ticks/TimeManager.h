#pragma once

#include <cstdint>

#include "engine/core/values/DateTime.h"

namespace orvane {

/// The server's clock: a time that the server gave, plus the real time since. Times are milliseconds since 1970 in UTC,
/// and divisions round toward zero. Main thread only.
class TimeManager {
public:
    static TimeManager& instance();

    /// Anchors the clock. Throws `std::out_of_range` for a time outside the years 1 to 9999, as do all that take one.
    void SetStartupTime(std::int64_t ms);
    std::int64_t startupTime() const { return startupTime_; }

    std::int64_t nowMillisecond() const;
    /// The anchor and the time since are rounded each by itself, so this may lag a second behind `nowMillisecond`.
    std::int64_t nowSecond() const;

    /// From the anchor to `ms`.
    std::int64_t GetMillisecondSinceStartup(std::int64_t ms) const;
    std::int64_t GetSecondSinceStartup(std::int64_t ms) const { return GetMillisecondSinceStartup(ms) / 1000; }
    /// From `ms` to now.
    std::int64_t GetNowMillisecondSince(std::int64_t ms) const;
    std::int64_t GetNowSecondSince(std::int64_t ms) const { return GetNowMillisecondSince(ms) / 1000; }

    /// Now, and `ms`, in the device's time zone.
    engine::DateTime GetServerDateTime() const;
    engine::DateTime GetDateTime(std::int64_t ms) const;

private:
    TimeManager() = default;
    double ElapsedSeconds() const;

    std::int64_t startupTime_ = 0;
    double startupRunTime_ = 0;  ///< a float would lose milliseconds within hours
};

}  // namespace orvane
