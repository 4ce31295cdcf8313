#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/Download.h"

namespace engine {

/// The half of a remote `Download` that runs on the network thread, which all transfers share. That thread starts with
/// the first of them and is joined at shutdown, ending those that are left. Main thread only.
class Transfer {
public:
    struct Body {
        std::string contentType;
        std::string bytes;
    };

    /// Posts the body, or gets the address when there is none. It runs to its end even if the answer is dropped.
    static std::shared_ptr<Transfer> Start(std::string address, std::optional<Body> body);

    /// Answers whether the transfer has ended, and then moves its outcome out.
    bool TakeOutcome(Download::Outcome& outcome, bool wait);
    float Fraction() const { return fraction_; }
    void Abandon() { abandoned_ = true; }

private:
    class Exchange;
    class Network;

    void End(Download::Outcome outcome);

    std::string address_;
    std::optional<Body> body_;
    long timeoutSeconds_ = 0;
    Download::Outcome outcome_;  ///< the network thread's until `ended_`
    std::atomic<float> fraction_ = 0;
    std::atomic<bool> abandoned_ = false;
    std::atomic<bool> ended_ = false;
};

}  // namespace engine
