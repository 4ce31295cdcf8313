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
/// Nothing here throws: a missing file, an HTTP error status, an untrusted certificate, or a server that is silent for
/// the setting `downloadTimeout` ends the download with an `Error`.
class Download {
public:
    /// A longer answer from a server is an error.
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20U;

    static std::shared_ptr<Download> Get(std::string address);
    static std::shared_ptr<Download> Post(std::string address, std::string bytes);
    static std::shared_ptr<Download> Post(std::string address, const Form& form);
    /// Posts in the background, and nobody learns the outcome. Quitting abandons a post that is still under way.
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
