/*
 * Checks that date patterns write and read back the same moment, from the year 1 to 9999, and that
 * text or numbers outside that are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/values/DateTime.h"

namespace orvane::test {
namespace {

using engine::DateTime;

TEST(DateTimeTest, PatternsWriteAndReadTheSameMoment) {
    // Zero milliseconds is the start of 1970, so -86,400,000 is midnight a day earlier, written as
    // 12 A. At -1 the fraction is 999 ms, which seven f's fill up to 9990000.
    const struct {
        std::int64_t ms;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1'709'211'903'042, "yyyy-MM-dd_HH-mm-ss.fff", "2024-02-29_13-05-03.042"},
        {1'709'211'900'000, "dddd, d MMMM yy h:mm tt", "Thursday, 29 February 24 1:05 PM"},
        {-86'400'000, "ddd MMM d 'day of' yy \\h hh t", "Wed Dec 31 day of 69 h 12 A"},
        {-1, "yyyyMMddHHmmssfffffff", "196912312359599990000"},
        {-62'135'596'800'000, "yyyy年M月d日", "0001年1月1日"},
        {253'402'300'799'000, "yyyy/M/d H:m:s", "9999/12/31 23:59:59"},
    };
    for (const auto& [ms, pattern, text] : cases) {
        EXPECT_EQ(DateTime::FromMilliseconds(ms).Text(pattern), text);
        // A failed parse falls back to the default date, which lies in 1970 as no case does, so it
        // cannot pass by chance.
        EXPECT_EQ(DateTime::Parse(text, pattern).value_or(DateTime()).Milliseconds(), ms) << text;
    }
}

TEST(DateTimeTest, RefusesWhatIsNoDate) {
    // Among these are February 29 in a common year, hour 24, the year 0, a one-digit month where
    // MM needs two, and a space left over at the end.
    for (const char* text : {"", "2023-02-29 00", "2024-13-01 00", "2024-1-01 00", "2024-01-01 24", "0000-01-01 00",
                             "2024-01-01 00 ", "2024/01/01 00", "-024-01-01 00"}) {
        EXPECT_FALSE(DateTime::Parse(text, "yyyy-MM-dd HH")) << text;
    }
    // One second past the last moment of the year 9999.
    EXPECT_THROW(DateTime::FromSeconds(253'402'300'800), std::out_of_range);
    EXPECT_THROW(DateTime::FromMilliseconds(INT64_MIN), std::out_of_range);
    // An unclosed quote runs to the end of the pattern, and a backslash with nothing after it
    // stands for itself.
    EXPECT_EQ(DateTime().Text("yyyy'open\\"), "1970open\\");
}

}  // namespace
}  // namespace orvane::test
