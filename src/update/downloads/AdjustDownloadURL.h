#pragma once

#include <string>
#include <string_view>

#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// The testers' hidden panel for pointing a build at other update hosts. An address that it saves goes into a URL
/// override file, and takes effect at the next start; only a saved patch level does at once.
/// `SDKHelper::AdjustDownloadURLPanel` shows and hides it. Main thread only.
class AdjustDownloadURL : public engine::Component {
public:
    /// Saves the addresses in use with their folder changed from "/ver/" to "/ver_test/", or back.
    void ChangeURLToTest(bool isTest);
    /// Saves the edition's own addresses.
    void ChangeURLToNormal();
    void WriteAllURL();

    bool showAdjustPanel = false;
    /// As edited: the version host, the patch host and the patch level.
    std::string versionURL = "version URL";
    std::string downloadURL = "download URL";
    int localVersionNum = -1;
    /// What the last action has to say.
    std::string operationMsg;

private:
    void OnFirstFrame() override;
    void OnGui() override;

    void ShowHeader();
    void ShowVersionHost();
    void ShowPatchHost();
    void ShowPatchLevel();
    void ShowSwitches();

    void MoveToLocalHost();
    /// Writes an override file, and shows `message` if that worked.
    void Save(std::string_view file, std::string_view text, std::string_view message);
    static engine::Routine CheckUpdate(engine::Ref<AdjustDownloadURL> panel, std::string url);

    engine::Vector2 scrollPosition_;
    engine::Vector2 txtScrollPosition_;
};

}  // namespace orvane
