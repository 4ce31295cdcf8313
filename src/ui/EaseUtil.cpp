/*
 * Computes easing curves by turning a time into a share of the way and letting Along place that
 * share between start and end. A share below 0 or above 1 is allowed, which is how the back and
 * elastic curves pass their ends. Several out forms mirror the in form as 1 - f(1 - time), and the
 * in-out forms fit one half-size curve into each half of the time. Nothing here keeps changing
 * state, and Curve reaches the functions through a table.
 */
#include "ui/EaseUtil.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/core/values/Math.h"

namespace orvane {
namespace {

using engine::Clamp01;

constexpr float kPi = std::numbers::pi_v<float>;
// With this value Back dips about a tenth below its start.
constexpr float kOvershoot = 1.70158F;
constexpr float kPeriod = 0.3F;
// A quarter of a period, which moves Swing from a zero to an extreme: Swing(-kPhase) is -1.
constexpr float kPhase = kPeriod / 4;

float Along(float start, float end, float share) {
    return start + (end - start) * share;
}

// The exponent must be at least 1, because the product starts from the base; 3 multiplies twice
// more.
float Power(float base, int exponent) {
    float product = base;
    while (--exponent > 0) product *= base;
    return product;
}

float PowerInOut(float time, int exponent) {
    const float u = 2 * time;
    // With exponent 3, time 0.25 gives 0.125 / 2 = 0.0625, and time 0.75 gives (2 - 0.125) / 2 =
    // 0.9375.
    return (u < 1 ? Power(u, exponent) : 2 - Power(2 - u, exponent)) / 2;
}

float Growth(float time) {
    // Time -1 gives 1/1024 and time 0 gives 1, so it never reaches 0 at the flat end of a curve.
    return std::exp2(10 * time);
}

float Arc(float x) {
    // The root is NaN once x leaves -1..1, so easeInCirc has no usable answer past 1, nor
    // easeOutCirc before 0.
    return std::sqrt(1 - x * x);
}

float Back(float time, float overshoot) {
    // Negative until time reaches overshoot / (overshoot + 1), which is about 0.63 for 1.70158.
    return time * time * ((overshoot + 1) * time - overshoot);
}

float Swing(float time) {
    return std::sin(time * 2 * kPi / kPeriod);
}

float Bounce(float time) {
    // A parabola with its low point at middle / 2.75. As 7.5625 is 2.75 squared, neighbouring
    // pieces meet at 1: at time 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
    const auto hop = [time](float middle, float lowest) { return 7.5625F * Power(time - middle / 2.75F, 2) + lowest; };
    if (time < 1 / 2.75F) return hop(0, 0);
    if (time < 2 / 2.75F) return hop(1.5F, 0.75F);
    if (time < 2.5F / 2.75F) return hop(2.25F, 0.9375F);
    return hop(2.625F, 0.984375F);
}

}  // namespace

float EaseUtil::Curve(float start, float end, float value, EaseType type) {
    // The order must match EaseType, whose values index this table. The element type selects the
    // three-argument easeOutBack from its two overloads.
    static constexpr std::array<float (*)(float, float, float), 32> kCurves{
        easeInQuad,    easeOutQuad,    easeInOutQuad,  easeInCubic,     easeOutCubic,    easeInOutCubic, easeInQuart,
        easeOutQuart,  easeInOutQuart, easeInQuint,    easeOutQuint,    easeInOutQuint,  easeInSine,     easeOutSine,
        easeInOutSine, easeInExpo,     easeOutExpo,    easeInOutExpo,   easeInCirc,      easeOutCirc,    easeInOutCirc,
        linear,        spring,         easeInBounce,   easeOutBounce,   easeInOutBounce, easeInBack,     easeOutBack,
        easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic};
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a huge index in the cast, so one comparison rejects numbers on both
    // sides.
    return index < kCurves.size() ? kCurves[index](start, end, value) : 0;
}

float EaseUtil::easeInQuad(float start, float end, float value) {
    return Along(start, end, value * value);
}

float EaseUtil::easeOutQuad(float start, float end, float value) {
    return Along(start, end, -value * (value - 2));
}

float EaseUtil::easeInOutQuad(float start, float end, float value) {
    const float u = 2 * value;
    // The halves join at 0.5, where u is 1. Value 0.75 makes u 1.5 and gives 1.75 / 2 = 0.875.
    return Along(start, end, (u < 1 ? u * u : 1 - (u - 1) * (u - 3)) / 2);
}

float EaseUtil::easeInCubic(float start, float end, float value) {
    return Along(start, end, Power(value, 3));
}

float EaseUtil::easeOutCubic(float start, float end, float value) {
    return Along(start, end, 1 - Power(1 - value, 3));
}

float EaseUtil::easeInOutCubic(float start, float end, float value) {
    return Along(start, end, PowerInOut(value, 3));
}

float EaseUtil::easeInQuart(float start, float end, float value) {
    return Along(start, end, Power(value, 4));
}

float EaseUtil::easeOutQuart(float start, float end, float value) {
    return Along(start, end, 1 - Power(1 - value, 4));
}

float EaseUtil::easeInOutQuart(float start, float end, float value) {
    return Along(start, end, PowerInOut(value, 4));
}

float EaseUtil::easeInQuint(float start, float end, float value) {
    return Along(start, end, Power(value, 5));
}

float EaseUtil::easeOutQuint(float start, float end, float value) {
    return Along(start, end, 1 - Power(1 - value, 5));
}

float EaseUtil::easeInOutQuint(float start, float end, float value) {
    return Along(start, end, PowerInOut(value, 5));
}

float EaseUtil::easeInSine(float start, float end, float value) {
    return Along(start, end, 1 - std::cos(value * kPi / 2));
}

float EaseUtil::easeOutSine(float start, float end, float value) {
    return Along(start, end, std::sin(value * kPi / 2));
}

float EaseUtil::easeInOutSine(float start, float end, float value) {
    return Along(start, end, (1 - std::cos(value * kPi)) / 2);
}

float EaseUtil::easeInExpo(float start, float end, float value) {
    return Along(start, end, Growth(value - 1));
}

float EaseUtil::easeOutExpo(float start, float end, float value) {
    return Along(start, end, 1 - Growth(-value));
}

float EaseUtil::easeInOutExpo(float start, float end, float value) {
    const float u = 2 * value;
    return Along(start, end, (u < 1 ? Growth(u - 1) : 2 - Growth(1 - u)) / 2);
}

float EaseUtil::easeInCirc(float start, float end, float value) {
    return Along(start, end, 1 - Arc(value));
}

float EaseUtil::easeOutCirc(float start, float end, float value) {
    return Along(start, end, Arc(value - 1));
}

float EaseUtil::easeInOutCirc(float start, float end, float value) {
    const float u = 2 * value;
    return Along(start, end, (u < 1 ? 1 - Arc(u) : Arc(u - 2) + 1) / 2);
}

float EaseUtil::linear(float start, float end, float value) {
    return Along(start, end, Clamp01(value));
}

float EaseUtil::spring(float start, float end, float value) {
    // The clamp also keeps the base of std::pow below from going negative, which would give NaN
    // with the exponent 2.2.
    const float v = Clamp01(value);
    const float swing = std::sin(kPi * v * (0.2F + 2.5F * Power(v, 3))) * std::pow(1 - v, 2.2F);
    // The swing and the extra factor both fade out as v reaches 1, so the curve settles on end.
    return Along(start, end, (swing + v) * (1 + 1.2F * (1 - v)));
}

float EaseUtil::easeInBounce(float start, float end, float value) {
    return Along(start, end, 1 - Bounce(1 - value));
}

float EaseUtil::easeOutBounce(float start, float end, float value) {
    return Along(start, end, Bounce(value));
}

float EaseUtil::easeInOutBounce(float start, float end, float value) {
    const float u = 2 * value;
    return Along(start, end, (u < 1 ? 1 - Bounce(1 - u) : Bounce(u - 1) + 1) / 2);
}

float EaseUtil::easeInBack(float start, float end, float value) {
    return Along(start, end, Back(value, kOvershoot));
}

float EaseUtil::easeOutBack(float start, float end, float value) {
    return easeOutBack(start, end, value, kOvershoot);
}

float EaseUtil::easeInOutBack(float start, float end, float value) {
    // Halving the result halves the dip as well. The wider overshoot makes the dip about 0.2
    // beforehand, so about a tenth remains.
    constexpr float kWider = kOvershoot * 1.525F;
    const float u = 2 * value;
    return Along(start, end, (u < 1 ? Back(u, kWider) : 2 - Back(2 - u, kWider)) / 2);
}

float EaseUtil::easeInElastic(float start, float end, float value) {
    // At 0 the formula would miss start by about 0.0005 of the way, so the ends are returned
    // directly.
    if (value == 0 || value == 1) return value == 0 ? start : end;
    return Along(start, end, -Growth(value - 1) * Swing(value - 1 - kPhase));
}

float EaseUtil::easeOutElastic(float start, float end, float value) {
    // Here it is end that the formula would miss, by about 0.0005 of the way.
    if (value == 0 || value == 1) return value == 0 ? start : end;
    return Along(start, end, Growth(-value) * Swing(value - kPhase) + 1);
}

float EaseUtil::easeInOutElastic(float start, float end, float value) {
    if (value == 0 || value == 1) return value == 0 ? start : end;
    const float u = 2 * value - 1;
    // The swing is widest in the middle: at u 0 half is -0.5, so both branches of the return
    // approach 0.5 and join there.
    const float half = Growth(-std::abs(u)) * Swing(u - kPhase) / 2;
    return Along(start, end, u < 0 ? -half : half + 1);
}

float EaseUtil::easeOutBack(float start, float end, float value, float s) {
    return Along(start, end, 1 - Back(1 - value, s));
}

float EaseUtil::Punch(float amplitude, float value) {
    // At 1 the formula alone would leave just under a thousandth of the amplitude, so the offset
    // is set to 0.
    return value == 0 || value == 1 ? 0 : amplitude * Growth(-value) * Swing(value);
}

float EaseUtil::clerp(float start, float end, float value) {
    // From 350 to 10 the difference is -340, so the angle is 350 + 20 * value and ends at 370.
    if (end - start < -180) return start + (360 - start + end) * value;
    // From 10 to 350 the angle falls instead and ends at -10. A difference of exactly 180 takes
    // the plain path below.
    if (end - start > 180) return start - (360 - end + start) * value;
    return Along(start, end, value);
}

}  // namespace orvane
