/*
 * Writes points in time as text and reads them back, both by a pattern that `TakeToken` cuts into
 * fields and plain text. For writing, `Fields` splits the time into date and clock once and each
 * token picks its part. For reading, a `Reader` consumes the text token by token, and only its
 * `Result` combines what was found, so fields may come in any order. Construction checks the
 * range, so each value made from a tick count lies in the years 1 to 9999.
 */
#include "engine/core/values/DateTime.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <span>
#include <stdexcept>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::seconds kFirstSecond = chrono::sys_days(chrono::year(1) / 1 / 1).time_since_epoch();
// Exclusive: the first second that is too late.
constexpr chrono::seconds kEndSecond = chrono::sys_days(chrono::year(10000) / 1 / 1).time_since_epoch();
constexpr std::size_t kDecimals = 7;
/// The last year that two digits can mean.
constexpr int kLastShortYear = 2049;

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
// Sunday comes first to match `c_encoding`, which counts it as 0.
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kHalves{"AM", "PM"};

/// The test comes before the conversion, which could overflow.
template <class Duration>
DateTime::Ticks InRange(Duration sinceEpoch) {
    // For example, 10^12 seconds is refused here; as ticks of a ten-millionth of a second it would
    // be 10^19, too much for 64 bits.
    if (sinceEpoch < kFirstSecond || sinceEpoch >= kEndSecond) {
        throw std::out_of_range("the time lies outside the years 1 to 9999");
    }
    return sinceEpoch;
}

/// One field of a pattern, or with `letter` 0 a piece of plain text.
struct Token {
    char letter;
    std::string_view text;

    std::size_t Width() const { return text.size(); }
    // "M" and "MM" are numbers, "MMM" and longer are names; "t" is a name at any width.
    bool IsName() const { return letter == 't' || ((letter == 'M' || letter == 'd') && Width() >= 3); }
    std::span<const std::string_view> Names() const {
        if (letter == 'M') return kMonths;
        if (letter == 'd') return kWeekdays;
        return kHalves;
    }
    // "MMM" gives "Mar" and "MMMM" gives "March"; "t" gives "A" and "tt" gives "AM".
    std::string_view Shortened(std::string_view name) const { return Width() > 3 ? name : name.substr(0, Width()); }
};

// Takes the first token off the front of `pattern`, which must not be empty. At least one
// character goes each time, so the callers' loops end. The token's text is a view into the
// pattern.
Token TakeToken(std::string_view& pattern) {
    const char first = pattern.front();
    Token token{0, pattern.substr(0, 1)};
    std::size_t length = 1;
    if (std::string_view("yMdHhmsft").find(first) != std::string_view::npos) {
        // A run of one letter is one field: "yyyy-MM" falls into "yyyy", "-" and "MM".
        token = {first, pattern.substr(0, pattern.find_first_not_of(first))};
        length = token.Width();
    } else if (first == '\'' || first == '"') {
        // Without a closing quote, the rest of the pattern is the text.
        token.text = pattern.substr(1, pattern.find(first, 1) - 1);
        length = token.Width() + 2;
    } else if (first == '\\') {
        token.text = pattern.substr(1, 1);
        length = 2;
    }
    // The length may overshoot after an unclosed quote or a final backslash, hence the limit.
    pattern.remove_prefix(std::min(length, pattern.size()));
    return token;
}

struct Fields {
    // Rounding down, not toward zero, keeps the clock from going negative before 1970: one second
    // before the epoch is 23:59:59 on the day before.
    explicit Fields(DateTime time)
        : days(chrono::floor<chrono::days>(time.SinceEpoch())),
          date(days),
          clock(time.SinceEpoch() - days.time_since_epoch()) {}

    // `date` and `clock` are initialized from `days`, so it has to be declared first.
    chrono::sys_days days;
    chrono::year_month_day date;
    chrono::hh_mm_ss<DateTime::Ticks> clock;
};

std::size_t NameIndex(char letter, const Fields& fields) {
    if (letter == 'M') return static_cast<unsigned>(fields.date.month()) - 1;
    if (letter == 'd') return chrono::weekday(fields.days).c_encoding();
    return fields.clock.hours().count() / 12;
}

std::int64_t Number(const Token& token, const Fields& fields) {
    switch (token.letter) {
        case 'y': return static_cast<int>(fields.date.year()) % (token.Width() <= 2 ? 100 : 10000);
        case 'M': return static_cast<unsigned>(fields.date.month());
        case 'd': return static_cast<unsigned>(fields.date.day());
        case 'H': return fields.clock.hours().count();
        // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
        case 'h': return (fields.clock.hours().count() + 11) % 12 + 1;
        case 'm': return fields.clock.minutes().count();
        default: return fields.clock.seconds().count();
    }
}

std::string TextOf(const Token& token, const Fields& fields) {
    if (token.letter == 0) return std::string(token.text);
    if (token.IsName()) return std::string(token.Shortened(token.Names()[NameIndex(token.letter, fields)]));
    // Padding to seven digits keeps leading zeros, and the cut does not round: 1,239,000 ticks
    // under "ff" give "12".
    if (token.letter == 'f') return Format("{0:07}", fields.clock.subseconds().count()).substr(0, token.Width());
    // The width is a minimum: month 5 is "5" under "M" and "05" under "MM", while 12 is "12" under
    // both.
    return Format("{0:0{1}}", Number(token, fields), token.Width());
}

/// Reads a text field by field.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Read(const Token& token) {
        if (token.letter == 0) return Skip(token.text);
        return token.IsName() ? ReadName(token) : ReadNumber(token);
    }

    std::optional<DateTime> Result() const {
        // Text left over after the last token fails the whole reading.
        if (!text_.empty() || hour_ > 23 || minute_ > 59 || second_ > 59) return std::nullopt;
        // Without any date field the date is today's, in local time. With some, a missing year is
        // the current one and a missing month or day is 1, so a lone "2024" means 1 January 2024.
        chrono::year_month_day date = Fields(DateTime::LocalNow()).date;
        if (year_ || month_ || day_) {
            date = (year_ ? chrono::year(*year_) : date.year()) / month_.value_or(1) / day_.value_or(1);
        }
        // Turns away dates such as 30 February. Year 0 is caught here too, where the constructor
        // would throw instead of answering null.
        if (!date.ok() || date.year() < chrono::year(1)) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        const int hour = afternoon_ ? hour_ % 12 + (*afternoon_ ? 12 : 0) : hour_;
        return DateTime(chrono::sys_days(date).time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute_) +
                        chrono::seconds(second_) + decimals_);
    }

private:
    bool Skip(std::string_view expected) {
        // A mismatch consumes nothing, which lets `ReadName` try one name after another.
        if (!EqualsIgnoringCase(text_.substr(0, expected.size()), expected)) return false;
        text_.remove_prefix(expected.size());
        return true;
    }

    bool ReadName(const Token& token) {
        const auto names = token.Names();
        // The test itself consumes the name that matches, and the search stops there, so no more
        // than one is taken.
        const auto name =
            std::ranges::find_if(names, [&](std::string_view each) { return Skip(token.Shortened(each)); });
        if (name == names.end()) return false;
        // A weekday's name has to be present but sets nothing.
        if (token.letter == 'M') month_ = name - names.begin() + 1;
        if (token.letter == 't') afternoon_ = name != names.begin();
        return true;
    }

    bool ReadNumber(const Token& token) {
        // The most digits a field takes, so that "yyyyMMdd" can split "20240315" without
        // separators.
        const std::size_t most = token.letter == 'f'                        ? std::min(token.Width(), kDecimals)
                                 : token.letter == 'y' && token.Width() > 2 ? 4
                                                                            : 2;
        const std::string_view digits = text_.substr(0, std::min(most, text_.find_first_not_of("0123456789")));
        // The pattern's width is the least: "d" takes one or two digits, "dd" exactly two.
        if (digits.size() < std::min(token.Width(), most)) return false;
        text_.remove_prefix(digits.size());
        Store(token, digits);
        return true;
    }

    void Store(const Token& token, std::string_view digits) {
        const int number = *ParseInt(digits);
        switch (token.letter) {
            // Two digits fall in the hundred years that end with the last short year: 49 means
            // 2049, and 50 means 2049 - 1999 % 100 = 1950.
            case 'y': year_ = token.Width() > 2 ? number : kLastShortYear - (kLastShortYear - number) % 100; break;
            case 'M': month_ = number; break;
            case 'd': day_ = number; break;
            case 'm': minute_ = number; break;
            case 's': second_ = number; break;
            // The digits are a fraction, so zeros go on the right: "25" becomes 2500000 ticks, a
            // quarter of a second.
            case 'f': decimals_ = DateTime::Ticks(*ParseInt(Format("{0:0<7}", digits))); break;
            // Both "H" and "h" land here; `Result` applies AM or PM, which may be read after the
            // hour.
            default: hour_ = number;
        }
    }

    std::string_view text_;
    // Empty means not given, which `Result` tells apart from a 0 that was read.
    std::optional<int> year_;
    std::optional<int> month_;
    std::optional<int> day_;
    std::optional<bool> afternoon_;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    DateTime::Ticks decimals_{};
};

}  // namespace

DateTime::DateTime(Ticks sinceEpoch) : sinceEpoch_(InRange(sinceEpoch)) {}

DateTime DateTime::FromMilliseconds(std::int64_t sinceEpoch) {
    return DateTime(InRange(chrono::milliseconds(sinceEpoch)));
}

DateTime DateTime::FromSeconds(std::int64_t sinceEpoch) {
    return DateTime(InRange(chrono::seconds(sinceEpoch)));
}

DateTime DateTime::UtcNow() {
    // The system clock may be finer than a tick; the cast drops the rest.
    return DateTime(chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()));
}

// Shifts the count itself by the UTC offset in force at that moment, so the fields read as local
// time. The result no longer counts from the UTC epoch, and converting it again would shift it
// twice.
DateTime DateTime::ToLocal() const {
    const std::time_t seconds = Seconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(sinceEpoch_ + chrono::seconds(local.tm_gmtoff));
}

std::int64_t DateTime::Milliseconds() const {
    return chrono::duration_cast<chrono::milliseconds>(sinceEpoch_).count();
}

std::int64_t DateTime::Seconds() const {
    return chrono::duration_cast<chrono::seconds>(sinceEpoch_).count();
}

std::string DateTime::Text(std::string_view pattern) const {
    const Fields fields(*this);
    std::string text;
    while (!pattern.empty()) text += TextOf(TakeToken(pattern), fields);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    Reader reader(text);
    while (!pattern.empty()) {
        // Stops at the first token that the text does not match.
        if (!reader.Read(TakeToken(pattern))) return std::nullopt;
    }
    return reader.Result();
}

}  // namespace engine
