#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/values/DateTime.h"

namespace orvane {

/// Clock texts and counts of seconds. Divisions round toward zero. Any thread.
class TimeUtil {
public:
    static constexpr float ONE_MS_IN_SECOND = 0.001F;
    static constexpr int MILLISECOND = 1000;
    static constexpr int SECOND = 60;
    static constexpr int MINUTE = 60;
    static constexpr int HOUR = 24;
    static constexpr engine::DateTime beginDateTime{};

    /// 125 gives "2:05".
    static std::string SecondToMinute(std::int64_t seconds);
    /// 3725 gives "1:02".
    static std::string SecondToHourString(std::int64_t seconds);
    /// 3725 gives "01:02:05".
    static std::string SecondToHourMinSecString(std::int64_t seconds);
    static std::string MsToHourString(std::int64_t ms) { return SecondToHourString(ms / MILLISECOND); }

    /// These two take milliseconds, whatever their names say; the scripts pass them so.
    static std::int64_t SecondToHour(std::int64_t ms) { return SecondToMinuteInt(ms) / MINUTE; }
    static std::int64_t SecondToMinuteInt(std::int64_t ms) { return ms / MILLISECOND / SECOND; }

    /// The seconds from `beginDateTime` to what the device's clock shows, so the time zone's offset is included.
    static std::int64_t GetTime();
    static std::string GetTimeStr() { return std::to_string(GetTime()); }

    /// A date as decimal seconds since `beginDateTime`, and back; `engine::DateTime` describes the formats. A text that
    /// does not fit answers none, with an error line.
    static std::optional<std::string> GetTimeForStr(std::string_view date, std::string_view format);
    static std::optional<std::string> GetStrForTime(std::string_view seconds, std::string_view format);
};

}  // namespace orvane
