#include "engine/web/RateFloor.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/core/values/Format.h"

namespace engine {

std::chrono::seconds RateFloor::SpanSetting() {
    const auto fallback = static_cast<int>(kDefaultSpan.count());
    return std::chrono::seconds(std::max(Settings::Integer("packRateSeconds", fallback), 1));
}

void RateFloor::Start(std::int64_t length) {
    started_ = true;
    spanStart_ = std::chrono::steady_clock::now();
    spanFirst_ = length;
}

std::optional<std::string> RateFloor::Check(std::int64_t length) {
    const auto now = std::chrono::steady_clock::now();
    if (!started_ || now - spanStart_ < span_) return std::nullopt;
    if (length - spanFirst_ < kLeastBytes) return Format("less than {0} bytes in {1} s", kLeastBytes, span_.count());
    spanStart_ = now;
    spanFirst_ = length;
    return std::nullopt;
}

}  // namespace engine
