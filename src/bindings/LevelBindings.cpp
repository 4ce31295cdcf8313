/*
 * Registers the level and scene types with the Lua binder, so that scripts can start scene loads,
 * follow their progress and read mount and carrier records. BindLevels keeps no state: each chain
 * names a C++ type and then attaches members under the names that scripts use. Those strings are
 * the contract with the scripts, so a C++ member may be renamed while its string has to stay.
 */
#include "assets/SceneLoader.h"
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "scene/MountMarkers.h"
#include "scene/SceneInfoGetManager.h"
#include "scene/SceneManager.h"

namespace orvane {

void BindLevels(engine::Binder& lua) {
    // A script polls these three on the load it holds; no callback for completion is bound here.
    lua.Class<engine::LevelLoad>("LevelLoad")
        .Property("progress", &engine::LevelLoad::Progress)
        .Property("isDone", &engine::LevelLoad::IsDone)
        .Property("hasFailed", &engine::LevelLoad::HasFailed);

    lua.Class<SceneLoader>("SceneLoader")
        .StaticProperty("instance", &SceneLoader::instance)
        .StaticProperty("IsCombineScene", &SceneLoader::IsCombineScene)
        .StaticProperty("_isNewProgressType", &SceneLoader::_isNewProgressType)
        .Static<&SceneLoader::SetProgressType>("SetProgressType")
        .Method<&SceneLoader::GotoScene>("GotoScene")
        .Method<&SceneLoader::GotoSceneEx>("GotoSceneEx")
        .Method<&SceneLoader::DestroyScene>("DestroyScene")
        .Method<&SceneLoader::GetSceneLevel>("GetSceneLevel")
        .Method<&SceneLoader::GetSceneLevelGroup>("GetSceneLevelGroup")
        .Method<&SceneLoader::CombineGO>("CombineGO")
        .Method<&SceneLoader::SetLightActive>("SetLightActive");

    // InitScene accepts one argument and drops it, so InitScene(7) and InitScene(nil) both end in
    // the same self.InitScene() call.
    lua.Class<SceneManager>("SceneManager")
        .Static<&SceneManager::GetIns>("GetIns")
        .Property("curMapSceneId", &SceneManager::curMapSceneId)
        .Method<&SceneManager::InitGameScene>("InitGameScene")
        .Method<&SceneManager::GotoScene>("GotoScene")
        .Method("InitScene", [](SceneManager& self, const engine::ScriptValue& /*id*/) { self.InitScene(); })
        .Method<&SceneManager::SetLightActive>("SetLightActive")
        .Method<&SceneManager::LoadLevel>("LoadLevel")
        .Method<&SceneManager::LoadLevelAdditiveAsync>("LoadLevelAdditiveAsync");

    lua.Class<SceneInfoGetManager>("SceneInfoGetManager")
        .Static<&SceneInfoGetManager::StringToArray>("StringToArray")
        .Static<&SceneInfoGetManager::StringTonString>("StringTonString")
        .Static<&SceneInfoGetManager::GetMountLangInfos>("GetMountLangInfos");

    lua.Class<MonutLangInfo>("MonutLangInfo").Fields();
    // Here and in CarrierInfo, id is named by itself as read-only after Fields(), and GetId is
    // bound beside it.
    lua.Class<MountPathInfo>("MountPathInfo")
        .Fields()
        .ReadOnly("id", &MountPathInfo::id)
        .Method<&MountPathInfo::GetId>("GetId");
    lua.Class<CarrierInfo>("CarrierInfo")
        .Fields()
        .ReadOnly("id", &CarrierInfo::id)
        .Method<&CarrierInfo::GetId>("GetId");
}

}  // namespace orvane
