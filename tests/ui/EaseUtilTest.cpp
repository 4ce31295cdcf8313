/*
 * Checks the easing functions of EaseUtil against numbers worked out beforehand, with no engine or
 * fixture. The first test sends a table of expected shares through Curve, and the second calls
 * single functions at their ends and across the turn of a circle, where clamping and wrapping
 * show.
 */
#include <gtest/gtest.h>

#include "ui/EaseUtil.h"

namespace orvane::test {
namespace {

TEST(EaseUtilTest, EachCurvePassesThroughItsKnownPoints) {
    // At the times 0.3 and 0.8, in the order of the enumeration; worked out in double precision.
    constexpr float kShares[32][2] = {
        {0.09000F, 0.64000F},  {0.51000F, 0.96000F},   {0.18000F, 0.92000F},  {0.02700F, 0.51200F},
        {0.65700F, 0.99200F},  {0.10800F, 0.96800F},   {0.00810F, 0.40960F},  {0.75990F, 0.99840F},
        {0.06480F, 0.98720F},  {0.00243F, 0.32768F},   {0.83193F, 0.99968F},  {0.03888F, 0.99488F},
        {0.10899F, 0.69098F},  {0.45399F, 0.95106F},   {0.20611F, 0.90451F},  {0.00781F, 0.25000F},
        {0.87500F, 0.99609F},  {0.03125F, 0.99219F},   {0.04606F, 0.40000F},  {0.71414F, 0.97980F},
        {0.10000F, 0.95826F},  {0.30000F, 0.80000F},   {0.76142F, 0.97236F},  {0.06937F, 0.69750F},
        {0.68062F, 0.94000F},  {0.04500F, 0.88625F},   {-0.08020F, 0.29420F}, {0.90713F, 1.04645F},
        {-0.07883F, 1.09256F}, {-0.00391F, -0.12500F}, {0.87500F, 1.00195F},  {-0.01563F, 0.99219F}};
    // A share scales the way from 2 to 12, so the first row expects 2 + 10 * 0.09 = 2.9 and 2 + 10
    // * 0.64 = 8.4. The number has already moved on when a failure prints it, hence the - 1.
    for (int number = 0; const auto& [early, late] : kShares) {
        const auto type = static_cast<EaseUtil::EaseType>(number++);
        EXPECT_NEAR(EaseUtil::Curve(2, 12, 0.3F, type), 2 + 10 * early, 1e-3) << number - 1;
        EXPECT_NEAR(EaseUtil::Curve(2, 12, 0.8F, type), 2 + 10 * late, 1e-3) << number - 1;
    }
    // A number just past either end of the table gives 0, not the start value 2.
    EXPECT_EQ(EaseUtil::Curve(2, 12, 0.5F, static_cast<EaseUtil::EaseType>(32)), 0);
    EXPECT_EQ(EaseUtil::Curve(2, 12, 0.5F, static_cast<EaseUtil::EaseType>(-1)), 0);
}

TEST(EaseUtilTest, EndsAndAnglesComeOutExactly) {
    EXPECT_EQ(EaseUtil::linear(0, 10, 1.5F), 10);
    EXPECT_EQ(EaseUtil::spring(0, 1, 2), 1);
    // Unlike linear, this one runs on past its end: 10 * 1.5 * 1.5 = 22.5.
    EXPECT_EQ(EaseUtil::easeInQuad(0, 10, 1.5F), 22.5F);
    EXPECT_EQ(EaseUtil::easeInExpo(0, 1, 0), 1.0F / 1024);
    EXPECT_EQ(EaseUtil::easeInOutElastic(3, 7, 1), 7);
    EXPECT_EQ(EaseUtil::Punch(1, 1), 0);
    // This is 2 * 2^-0.75, the decay alone, because the sine is at its peak here.
    EXPECT_NEAR(EaseUtil::Punch(2, 0.075F), 1.18921F, 1e-4);
    // The short way is 20 degrees across the full turn; half of it is added to 350, and 360 is not
    // wrapped to 0.
    EXPECT_EQ(EaseUtil::clerp(350, 10, 0.5F), 360);
    EXPECT_EQ(EaseUtil::clerp(10, 350, 0.5F), 0);
}

}  // namespace
}  // namespace orvane::test
