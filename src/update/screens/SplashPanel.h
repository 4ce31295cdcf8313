#pragma once

#include <string>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/SceneObject.h"
#include "util/text/HLocalize.h"

namespace orvane {

/// Starts the update in the first frame (or hands that to `DownloadObbExample`), and steps `AssetsBehaviour` in every
/// frame. No asset loads in the background without that, so it belongs on the object of `Engine`, which outlives the
/// first level.
class SplashPanel : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("localizes", &SplashPanel::localizes);
    }

    /// First levels may carry them; the start-up shows the texts of `engine::Localization` instead.
    std::vector<SplashLocalize> localizes;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class SplashPanelHelper {
public:
    /// A new instance of a template, squarely on the scene root's UI layer. Throws `engine::ContentError` when there
    /// is no such template.
    static engine::Ref<engine::SceneObject> GetUI(const std::string& name);
};

}  // namespace orvane
