#pragma once

#include <functional>
#include <string>

#include "update/firstrun/PackagedFiles.h"

namespace orvane {

/// Copies the packaged bundles of an Android build into the cache root: by the device side, or by a thread of its own.
/// Main thread only, where the polls call back.
class DecodeApp {
public:
    using Progress = std::function<void(int done, int total)>;
    using Complete = std::function<void()>;
    using Error = std::function<void(const std::string& text)>;

    static void SetCallback(Progress progress, Complete complete, Error error);

    /// Has the device side copy the package's files, or unzip the expansion file.
    static void Start(const SizeMap& sizes);
    static void DecodeObb(const std::string& obbFile, const SizeMap& sizes);
    /// Polls either, once a frame. A failure, which a listed file that did not arrive is too, is told ten polls later.
    static void Update();

    /// Copies the files itself, at 60 frames a second; ignored while it does.
    static void StartEx(const SizeMap& sizes);
    /// Polls that. Every sixth failed read is an error, and its file is skipped; a failed write ends the copy.
    static void UpdateEx();
};

}  // namespace orvane
