#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// The gate of an expansion-file build: holds the start until the store's main expansion file is on the device, offers
/// a button that fetches it, and then starts the update front end, once. `SplashPanel` adds it. Main thread only.
class DownloadObbExample : public engine::Component {
private:
    void OnGui() override;

    void LookIn(const std::optional<std::string>& folder);
    engine::Routine LookUp(std::string folder);
    static engine::Routine StartFrontEnd(engine::Ref<DownloadObbExample> gate);
    /// Adds a line to the gate's own log, and writes all that it still holds.
    void log(std::string_view text);

    std::string logtxt_;
    bool isInitGUIFont_ = false;
    bool isLoad_ = false;  ///< the file has been found
    bool findObbSuccess_ = false;
    // What the last look-up found, for the log.
    std::string mainPath_;
    std::string uri_;
    std::string wwwErr_;
    std::string status_;
};

}  // namespace orvane
