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

    /// Posts the body, or gets the address when there is none. It runs to its end even if the answer is dropped.
    /// Posts to one host take turns, so that it hears them in order; but none waits for longer than `kPatience`.
    static std::shared_ptr<Transfer> Start(std::string address, std::optional<Body> body);

    /// Answers whether the transfer has ended, and then moves its outcome out.
    bool TakeOutcome(Download::Outcome& outcome, bool wait);
    float Fraction() const { return fraction_; }
    void Abandon() { abandoned_ = true; }

private:
    class Exchange;
    class Network;

    bool WaitsFor(const Transfer& earlier) const;
    void End(Download::Outcome outcome);

    std::string address_;
    std::string host_;
    std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
    std::optional<Body> body_;
    long timeoutSeconds_ = 0;
    Download::Outcome outcome_;  ///< the network thread's until `ended_`
    std::atomic<float> fraction_ = 0;
    std::atomic<bool> abandoned_ = false;
    std::atomic<bool> ended_ = false;
};

}  // namespace engine
