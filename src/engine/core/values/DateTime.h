#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of a calendar and a clock, in no particular time zone, from the year 1 to 9999. Any thread.
///
/// In a pattern such as "yyyy-MM-dd HH:mm:ss" a run of one letter is a field, with at least that many digits:
/// `y` year (one or two letters: without the century), `M` month, `d` day, `H` hour, `h` hour from 1 to 12, `m` minute,
/// `s` second, `f` a decimal of the second, `t` AM or PM. Three or four `M` or `d` give the month's or weekday's
/// English name, short or whole. Text in quotes, a character after "\", and every other character stand for themselves.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// The epoch: 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    /// These throw `std::out_of_range` beyond the years above.
    explicit DateTime(Ticks sinceEpoch);
    static DateTime FromMilliseconds(std::int64_t sinceEpoch);
    static DateTime FromSeconds(std::int64_t sinceEpoch);

    static DateTime UtcNow();
    static DateTime LocalNow() { return UtcNow().ToLocal(); }
    /// What the device's clock shows when it is this time in UTC.
    DateTime ToLocal() const;

    Ticks SinceEpoch() const { return sinceEpoch_; }
    /// Since the epoch, rounded toward zero.
    std::int64_t Milliseconds() const;
    std::int64_t Seconds() const;

    std::string Text(std::string_view pattern) const;
    /// None unless the whole text fits the pattern and the date exists. A pattern without a date means today; one
    /// without a year, this year. Any other missing field is at its lowest.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    friend bool operator==(DateTime, DateTime) = default;

private:
    Ticks sinceEpoch_{};
};

}  // namespace engine
