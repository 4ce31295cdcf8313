#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/web/Form.h"

namespace engine {

/// Fetches one address into memory without holding up a frame: over HTTP or HTTPS, or from a local file (see
/// `Platform::LocalPath`). Ask `IsDone` each frame. Dropping it abandons it. Main thread only.
///
/// Nothing here throws: a missing file, an HTTP error status, an untrusted certificate, a server that is silent for
/// the setting `downloadTimeout`, a text that comes slower than the floor of its rate (see `RateFloor`), or a post or a
/// text that is waited for that takes longer in all than the setting `downloadDeadline` ends the download with an
/// `Error`.
class Download {
public:
    /// A longer answer from a server is an error.
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20U;
    /// What a report keeps of its answer, which is only ever logged.
    static constexpr std::size_t kReportAnswerBytes = std::size_t{16} << 10U;
    /// Reports under way to one host at once, and those that may wait for their turn; a further one is dropped.
    static constexpr int kReportsPerHost = 4;
    static constexpr int kWaitingReportsPerHost = 100;

    /// Takes as long as the server keeps sending, for a file of any size.
    static std::shared_ptr<Download> Get(std::string address);
    /// A text, such as a version file or a list, that may take its time on a slow link: it ends on silence, and once
    /// it brings less than `RateFloor::kLeastBytes` in a span of the setting `packRateSeconds`, counted in turns from
    /// the answer, but not at a fixed time. For those polled while frames go on.
    static std::shared_ptr<Download> GetText(std::string address);
    /// A short text that its caller waits for, holding up a thread: its whole exchange must end within
    /// `downloadDeadline`, however the server paces it.
    static std::shared_ptr<Download> GetTextWithDeadline(std::string address);
    /// Posts, too, must end within `downloadDeadline`.
    static std::shared_ptr<Download> Post(std::string address, std::string bytes);
    static std::shared_ptr<Download> Post(std::string address, const Form& form);
    /// A post whose answer is only logged: it ends well once the first `kReportAnswerBytes` of an answer have come.
    /// At most `kReportsPerHost` run at once to a host, and the rest wait in turn; one that finds
    /// `kWaitingReportsPerHost` waiting already is dropped with a warning, and fails at once.
    static std::shared_ptr<Download> Report(std::string address, const Form& form);
    /// Reports in the background, and nobody learns the outcome. Quitting abandons a report that is still under way.
    static void PostAndForget(std::string address, const Form& form);

    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    virtual ~Download() = default;

    /// True also after a failure. A local file is read here, up to 4 MiB a call, so the frame in which it arrives
    /// does not depend on the machine.
    bool IsDone();
    /// Blocks until it is done.
    void Wait();
    /// From 0 to 1.
    float Progress() const { return done_ ? 1 : Fraction(); }

    const std::string& Address() const { return address_; }
    bool HasFailed() const { return !Error().empty(); }
    /// Empty unless it has failed.
    const std::string& Error() const { return outcome_.error; }
    /// Empty until it is done, and after a failure.
    const std::string& Bytes() const { return outcome_.bytes; }
    /// The bytes less a byte-order mark.
    std::string_view Text() const;
    /// Hands the bytes over without a copy, for `Bundle::OpenBytes`.
    std::string TakeBytes();

    struct Outcome {
        std::string bytes;
        std::string error;
    };

protected:
    explicit Download(std::string address) : address_(std::move(address)) {}

private:
    /// Does some of the work, or with `wait` all of it, and fills in `outcome` when the answer is true.
    virtual bool Advance(Outcome& outcome, bool wait) = 0;
    virtual float Fraction() const = 0;

    std::string address_;
    Outcome outcome_;
    bool done_ = false;
};

}  // namespace engine
