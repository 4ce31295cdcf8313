#include "assets/SceneLoader.h"
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "scene/MountMarkers.h"
#include "scene/SceneInfoGetManager.h"
#include "scene/SceneManager.h"

namespace orvane {

void BindLevels(engine::Binder& lua) {
    lua.Class<engine::LevelLoad>("LevelLoad")
        .Property("progress", &engine::LevelLoad::Progress)
        .Property("isDone", &engine::LevelLoad::IsDone)
        .Property("hasFailed", &engine::LevelLoad::HasFailed);

    lua.Class<SceneLoader>("SceneLoader")
        .StaticProperty("instance", &SceneLoader::instance)
        .StaticProperty("IsCombineScene", &SceneLoader::IsCombineScene)
        .StaticProperty("_isNewProgressType", &SceneLoader::_isNewProgressType)
        .Static("SetProgressType", &SceneLoader::SetProgressType)
        .Method("GotoScene", &SceneLoader::GotoScene)
        .Method("GotoSceneEx", &SceneLoader::GotoSceneEx)
        .Method("DestroyScene", &SceneLoader::DestroyScene)
        .Method("GetSceneLevel", &SceneLoader::GetSceneLevel)
        .Method("GetSceneLevelGroup", &SceneLoader::GetSceneLevelGroup)
        .Method("CombineGO", &SceneLoader::CombineGO)
        .Method("SetLightActive", &SceneLoader::SetLightActive);

    lua.Class<SceneManager>("SceneManager")
        .Static("GetIns", &SceneManager::GetIns)
        .Property("curMapSceneId", &SceneManager::curMapSceneId)
        .Method("InitGameScene", &SceneManager::InitGameScene)
        .Method("GotoScene", &SceneManager::GotoScene)
        .Method("InitScene", [](SceneManager& self, const engine::ScriptValue& /*id*/) { self.InitScene(); })
        .Method("SetLightActive", &SceneManager::SetLightActive)
        .Method("LoadLevel", &SceneManager::LoadLevel)
        .Method("LoadLevelAdditiveAsync", &SceneManager::LoadLevelAdditiveAsync);

    lua.Class<SceneInfoGetManager>("SceneInfoGetManager")
        .Static("StringToArray", &SceneInfoGetManager::StringToArray)
        .Static("StringTonString", &SceneInfoGetManager::StringTonString)
        .Static("GetMountLangInfos", &SceneInfoGetManager::GetMountLangInfos);

    lua.Class<MonutLangInfo>("MonutLangInfo").Fields();
    lua.Class<MountPathInfo>("MountPathInfo")
        .Fields()
        .ReadOnly("id", &MountPathInfo::id)
        .Method("GetId", &MountPathInfo::GetId);
    lua.Class<CarrierInfo>("CarrierInfo")
        .Fields()
        .ReadOnly("id", &CarrierInfo::id)
        .Method("GetId", &CarrierInfo::GetId);
}

}  // namespace orvane
