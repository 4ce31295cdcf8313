#include "util/TimeUtil.h"

#include <cstdlib>
#include <stdexcept>

#include "app/logging/Logger.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace orvane {
namespace {

using engine::DateTime;
using engine::Format;

/// At least two digits, after the sign.
std::string TwoDigits(std::int64_t number) {
    return Format("{0}{1:02}", number < 0 ? "-" : "", std::abs(number));
}

}  // namespace

std::string TimeUtil::SecondToMinute(std::int64_t seconds) {
    return Format("{0}:{1}", seconds / SECOND, TwoDigits(seconds % SECOND));
}

std::string TimeUtil::SecondToHourString(std::int64_t seconds) {
    const std::int64_t minutes = seconds / SECOND;
    return Format("{0}:{1}", minutes / MINUTE, TwoDigits(minutes % MINUTE));
}

std::string TimeUtil::SecondToHourMinSecString(std::int64_t seconds) {
    const std::int64_t minutes = seconds / SECOND;
    return Format("{0}:{1}:{2}", TwoDigits(minutes / MINUTE), TwoDigits(minutes % MINUTE), TwoDigits(seconds % SECOND));
}

std::int64_t TimeUtil::GetTime() {
    return DateTime::LocalNow().Seconds();
}

std::optional<std::string> TimeUtil::GetTimeForStr(std::string_view date, std::string_view format) {
    if (const std::optional<DateTime> time = DateTime::Parse(date, format)) return std::to_string(time->Seconds());
    Logger::LogError("TimeUtil.GetTimeForStr: \"{0}\" is no date of the form \"{1}\"", date, format);
    return std::nullopt;
}

std::optional<std::string> TimeUtil::GetStrForTime(std::string_view seconds, std::string_view format) {
    try {
        return DateTime::FromSeconds(engine::ParseInt64(seconds).value_or(INT64_MAX)).Text(format);
    } catch (const std::out_of_range&) {
        Logger::LogError("TimeUtil.GetStrForTime: \"{0}\" is no time in seconds", seconds);
        return std::nullopt;
    }
}

}  // namespace orvane
