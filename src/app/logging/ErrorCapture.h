#pragma once

#include <string>

#include "app/logging/LogCallBackEvent.h"
#include "engine/core/Log.h"

namespace orvane {

/// Records the errors and exceptions of the log stream: all in "errorLog.txt" in the cache root, and the latest in
/// memory. One whose stack trace is that of the one before is skipped, so an error in every frame is written once.
/// Main thread only.
class ErrorCapture {
public:
    /// `listeners` hear each entry, and must outlive the capture.
    explicit ErrorCapture(LogCallBackEvent& listeners) : listeners_(listeners) {}

    /// Starting twice does not record twice.
    void Start();
    void Stop();

    /// The first eight entries; later the stack trace of one entry, and up to nine that followed it.
    const std::string& Latest() const { return latest_; }
    void ForgetLatest() { latest_.clear(); }

private:
    void Take(const engine::LogMessage& message);

    LogCallBackEvent& listeners_;
    engine::Connection listening_;
    std::string latest_;
    std::string lastError_;  ///< a stack trace
    int errorNum_ = 0;
};

}  // namespace orvane
