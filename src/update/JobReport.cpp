#include "update/JobReport.h"

#include <utility>

#include "app/logging/Logger.h"

namespace orvane {

void JobReport::SetProgressPercent(int done, int total) {
    const std::scoped_lock lock(mutex_);
    state_.done = done;
    state_.total = total;
    state_.progressed = true;
    Logger::Log("VersionMgr.SetProgressPercent() code progress show processSize={0} ; fileSize={1} ; _codeDone={2}",
                done, total, state_.finished);
}

void JobReport::Finish(std::vector<std::string> files) {
    const std::scoped_lock lock(mutex_);
    state_.finished = true;
    state_.files = std::move(files);
}

void JobReport::Fail(std::string error, ErrorType kind) {
    const std::scoped_lock lock(mutex_);
    state_.error = std::move(error);
    state_.errorKind = kind;
}

JobReport::State JobReport::Take() {
    const std::scoped_lock lock(mutex_);
    State taken = state_;
    state_.progressed = false;
    return taken;
}

}  // namespace orvane
