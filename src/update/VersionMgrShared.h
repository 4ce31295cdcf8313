#pragma once

// What the update manager's source files share. No other file includes it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/archives/PackFolder.h"
#include "update/JobReport.h"

namespace orvane {

class WebLoader;

/// A preference of `Util`'s: the app display version whose app-split pack is installed.
inline constexpr const char* kAppSplitKey = "LOCAL_APP_SPLIT_FLG";
/// The steps that a download waits before it reports a failure, which paces a retry on another host.
inline constexpr int kStepsBeforeFailure = 30;

/// Clears and drops the loader, if there is one.
void Dismiss(std::shared_ptr<WebLoader>& loader);

/// Queues an unpacking on the shared worker. `unpack` answers the files that the main thread should learn of.
std::shared_ptr<JobReport> StartUnpacking(std::function<std::vector<std::string>(const PackFolder::Progress&)> unpack);

}  // namespace orvane
