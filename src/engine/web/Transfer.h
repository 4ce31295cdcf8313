#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/Download.h"

namespace engine {

/// The half of a remote `Download` that runs on the network thread, which all transfers share. That thread starts with
/// the first of them and is joined at shutdown, ending those that are left. Main thread only.
class Transfer {
public:
    static constexpr std::chrono::seconds kPatience{2};

    struct Body {
        std::string contentType;
        std::string bytes;
    };

    /// What is asked for, which sets the limits of the exchange (see `Download`).
    enum class Kind {
        File,    ///< up to `Download::kMaxBytes`, for as long as the server keeps sending
        Text,    ///< the same, unless its body comes slower than the floor of `RateFloor`
        Timed,   ///< up to `Download::kMaxBytes`, and the whole exchange must end within the setting `downloadDeadline`
        Report,  ///< a timed one whose answer is cut at `Download::kReportAnswerBytes`, few at once to a host
    };

    /// Posts the body, or gets the address when there is none. It runs to its end even if the answer is dropped.
    /// Posts to one host take turns, so that it hears them in order; but none waits for longer than `kPatience`,
    /// except a report for which its host has no room.
    static std::shared_ptr<Transfer> Start(std::string address, std::optional<Body> body, Kind kind);

    /// Answers whether the transfer has ended, and then moves its outcome out.
    bool TakeOutcome(Download::Outcome& outcome, bool wait);
    float Fraction() const { return fraction_; }
    void Abandon() { abandoned_ = true; }

private:
    class Exchange;
    class Network;

    bool WaitsFor(const Transfer& earlier) const;
    bool IsReportTo(const std::string& host) const { return kind_ == Kind::Report && host_ == host; }
    void End(Download::Outcome outcome);

    std::string address_;
    std::string host_;
    std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
    std::optional<Body> body_;
    Kind kind_ = Kind::File;
    long timeoutSeconds_ = 0;
    long deadlineSeconds_ = 0;          ///< 0 for none
    std::chrono::seconds rateSpan_{0};  ///< the span of the floor of the rate; 0 for none
    Download::Outcome outcome_;         ///< the network thread's until `ended_`
    std::atomic<float> fraction_ = 0;
    std::atomic<bool> abandoned_ = false;
    std::atomic<bool> ended_ = false;
};

}  // namespace engine
