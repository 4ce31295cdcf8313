#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// The least pace of a body that may take its time, so that a host which drips bytes cannot hold a download for ever
/// while a slow, steady link still completes it: a body that brings less than `kLeastBytes` in a span fails. The spans
/// follow each other from `Start`, each ending at the first check past its length. One thread at a time.
class RateFloor {
public:
    static constexpr std::int64_t kLeastBytes = 1024;
    static constexpr std::chrono::seconds kDefaultSpan{30};

    /// The setting `packRateSeconds`, at least 1 s.
    static std::chrono::seconds SpanSetting();

    explicit RateFloor(std::chrono::seconds span = kDefaultSpan) : span_(span) {}

    std::chrono::seconds Span() const { return span_; }
    bool IsStarted() const { return started_; }
    /// Begins the first span now, at a body of `length` bytes so far.
    void Start(std::int64_t length);
    /// Takes the length of the body so far, and answers why the body fails once a span has ended with too little of
    /// it, as "less than 1024 bytes in 30 s"; none while it keeps up, and before `Start`.
    std::optional<std::string> Check(std::int64_t length);

private:
    std::chrono::seconds span_;
    bool started_ = false;
    std::chrono::steady_clock::time_point spanStart_;
    std::int64_t spanFirst_ = 0;  ///< the length of the body when the span began
};

}  // namespace engine
