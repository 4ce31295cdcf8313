#pragma once

#include <cstdint>

#include "update/UpdateState.h"

namespace orvane {

/// Tells the publisher how the update goes, in install reports (when there is a `LogHelp`) and analytics events. A
/// report that fails is logged, and the update goes on. Main thread only.
class UpdateReports {
public:
    static void Activation();
    void State(UpdateState state) const;
    void DownloadAccepted();
    /// `fraction` is of all pending packs together. Each milestone is reported once in a run.
    void Downloaded(std::int64_t bytes, float fraction);
    void Unpacked(float fraction);
    void RoadEnded() { startUpdateTime_ = 0; }

    std::int64_t startUpdateTime() const { return startUpdateTime_; }
    /// The last download percentage reported, a multiple of 10.
    int lastPercent() const { return lastPercent_; }
    bool halfDownloaded() const { return halfDownloaded_; }
    bool halfUnpacked() const { return halfUnpacked_; }

private:
    /// Unix time at which the player accepted the download; 0 otherwise.
    std::int64_t startUpdateTime_ = 0;
    int lastPercent_ = 0;
    bool halfDownloaded_ = false;
    bool halfUnpacked_ = false;
};

}  // namespace orvane
