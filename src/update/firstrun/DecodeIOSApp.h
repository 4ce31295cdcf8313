#pragma once

#include <functional>
#include <string>

#include "update/UpdateState.h"
#include "update/firstrun/PackagedFiles.h"

namespace orvane {

/// Unwraps the obfuscated bundle files of an iOS build into the cache root, under their plain names, on three threads.
/// `BundleCreater` must have its name map and key. Main thread only, where the poll calls back.
class DecodeIOSApp {
public:
    using Complete = std::function<void()>;
    using Progress = std::function<void(int done, int total)>;
    using Error = std::function<void(ErrorType kind, const std::string& text, UpdateState errorState)>;

    /// Ends a copy that is under way first.
    static void StartCopy(const SizeMap& sizes, Complete onComplete, Progress onProgress, Error onError);
    /// Once a frame. The first failure ends the copy, and is told once.
    static void UpdateCopy();
};

}  // namespace orvane
