/*
 * Launches the asset update once and then drives it frame by frame, and also builds screens from
 * templates. The first frame reads the game config and either turns on the OBB component or
 * settles the update flag and calls Init. Stepping goes on in both cases.
 */
#include "update/screens/SplashPanel.h"

#include "app/config/GameConfig.h"
#include "app/logging/Logger.h"
#include "assets/AssetMgr.h"
#include "assets/Resourcer.h"
#include "platform/reports/DataAnalysisToSDK.h"
#include "scene/Scene.h"
#include "update/AssetsBehaviour.h"
#include "update/firstrun/DownloadObbExample.h"

namespace orvane {

void SplashPanel::OnCreate() {
    Logger::Log("SplashPanel.OnCreate()");
}

void SplashPanel::OnFirstFrame() {
    const auto config = GameConfig::instance();
    if (!config) throw engine::ContentError("SplashPanel needs a GameConfig in the first level");
    Logger::Log("SplashPanel.OnFirstFrame() IsAndroidGoogleObbProject={0}", config->IsAndroidGoogleObbProject);
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_InstallApp);

    // GetOrAdd lets a level leave the component out. On this path useUpdate and Init are not
    // touched here.
    if (config->IsAndroidGoogleObbProject) return Owner().GetOrAdd<DownloadObbExample>()->SetEnabled(true);

    // The flag is stored before Init, so whatever Init runs already sees it. With useLocalAssets
    // true, both get false.
    AssetMgr::useUpdate = !config->useLocalAssets;
    AssetsBehaviour::instance().Init(AssetMgr::useUpdate);
    if (auto* gate = Owner().Get<DownloadObbExample>()) gate->SetEnabled(false);
}

void SplashPanel::OnFrame() {
    AssetsBehaviour::instance().Step();
}

engine::Ref<engine::SceneObject> SplashPanelHelper::GetUI(const std::string& name) {
    const engine::Ref<engine::SceneObject> source = Resourcer::GetAsset<engine::SceneObject>(name);
    if (!source) throw engine::ContentError(engine::Format("the template {0} is missing", name));

    // Without a scene the clone gets a null parent.
    auto screen = source->Clone(Scene::instance() ? Scene::instance()->uiLayer2D() : nullptr);
    screen->SetLocalPosition({});
    screen->SetLocalRotation({});
    screen->SetLocalScale(engine::Vector3(1));
    return screen;
}

}  // namespace orvane
