/*
 * Computes server time as an anchor plus the real time that has passed since the anchor was set.
 * `SetStartupTime` stores both readings together, and the other methods work from that pair.
 */
#include "app/ticks/TimeManager.h"

#include <chrono>

#include "engine/core/frame/Clock.h"

namespace orvane {
namespace {

using engine::DateTime;

/// Keeps differences of times far from overflow.
std::int64_t Checked(std::int64_t ms) {
    return DateTime::FromMilliseconds(ms).Milliseconds();
}

}  // namespace

TimeManager& TimeManager::instance() {
    static TimeManager manager;
    return manager;
}

void TimeManager::SetStartupTime(std::int64_t ms) {
    // Checked first, so a time that throws leaves the old anchor whole.
    startupTime_ = Checked(ms);
    startupRunTime_ = engine::Clock::RealTime();
}

std::int64_t TimeManager::nowMillisecond() const {
    return startupTime_ + static_cast<std::int64_t>(ElapsedSeconds() * 1000);
}

std::int64_t TimeManager::nowSecond() const {
    // An anchor of 1900 ms and 0.2 s since give 1 + 0 = 1, while `nowMillisecond` gives 2100.
    return startupTime_ / 1000 + static_cast<std::int64_t>(ElapsedSeconds());
}

std::int64_t TimeManager::GetMillisecondSinceStartup(std::int64_t ms) const {
    return Checked(ms) - startupTime_;
}

std::int64_t TimeManager::GetNowMillisecondSince(std::int64_t ms) const {
    // Negative when `ms` lies ahead of now.
    return nowMillisecond() - Checked(ms);
}

DateTime TimeManager::GetServerDateTime() const {
    const auto elapsed = std::chrono::duration_cast<DateTime::Ticks>(std::chrono::duration<double>(ElapsedSeconds()));
    return DateTime(DateTime::FromMilliseconds(startupTime_).SinceEpoch() + elapsed).ToLocal();
}

DateTime TimeManager::GetDateTime(std::int64_t ms) const {
    return DateTime::FromMilliseconds(ms).ToLocal();
}

double TimeManager::ElapsedSeconds() const {
    return engine::Clock::RealTime() - startupRunTime_;
}

}  // namespace orvane
