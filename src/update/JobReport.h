#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "update/UpdateState.h"

namespace orvane {

/// How a background job tells the main thread, which asks each frame, how it fares. Each job has its own, so a job
/// that was abandoned cannot be taken for its successor. Any thread.
class JobReport {
public:
    struct State {
        int done = 0;
        int total = 1;
        bool progressed = false;  ///< since the last `Take`
        /// The job has returned. Its counts cannot tell that: they may meet while it still writes, or fails.
        bool finished = false;
        std::optional<std::string> error;
        ErrorType errorKind = ErrorType::io;
        std::vector<std::string> files;  ///< what a finished job delivered
    };

    void SetProgressPercent(int done, int total);
    void Finish(std::vector<std::string> files = {});
    void Fail(std::string error, ErrorType kind = ErrorType::io);

    State Take();

private:
    std::mutex mutex_;
    State state_;
};

/// Calls a stored callback, if it is set, through a copy: it may replace or drop itself.
template <class Callback, class... Arguments>
void CallCopy(Callback callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace orvane
