/*
 * Changes the map in two halves, joined by the fields of one shared manager. GotoScene stores the
 * map name and the callbacks and sends a request; the reply handler later calls the first
 * callback, has the walk grid built and gives the other two to the loader. InitGameScene has to
 * run before a reply can be heard. A second request overwrites what the first one stored.
 */
#include "scene/SceneManager.h"

#include <stdexcept>
#include <utility>

#include "assets/SceneLoader.h"
#include "net/MsgPackSerializeHelp.h"
#include "net/NetEvents.h"
#include "net/tcp/TcpGameClientForLua.h"
#include "scene/map/MapTerrain.h"

namespace orvane {
namespace {

SceneLoader& RequireLoader() {
    if (!SceneLoader::instance()) throw std::logic_error("the first level has no SceneLoader");
    return *SceneLoader::instance();
}

}  // namespace

SceneManager& SceneManager::GetIns() {
    static SceneManager manager;
    return manager;
}

void SceneManager::InitGameScene() {
    TcpGameClientForLua::AddDataPacketListener(kSceneChangeReply, {this, &SceneManager::OnSceneChangeReply});
}

void SceneManager::GotoScene(const std::string& id, const std::optional<std::string>& fid, std::string map,
                             Callback beforeCallBack, Callback callBack, Progress onProgress) {
    curMapSceneId = std::move(map);
    beforeSceneChangeCallback_ = std::move(beforeCallBack);
    afterSceneChangeCallback_ = std::move(callBack);
    onSceneChangeProgress_ = std::move(onProgress);

    MsgPackMap request{{std::string("tsi"), id}};
    // An empty `fid` counts as none: the key is left out of the request.
    if (fid && !fid->empty()) request.emplace_back(std::string("fid"), *fid);
    TcpGameClientForLua::SendMessage(kSceneChangeRequest, MsgPackSerializeHelp::Serialize(request));
}

void SceneManager::OnSceneChangeReply(Event& event) {
    auto& reply = dynamic_cast<NetDataEvent&>(event);
    if (reply.isError()) return;
    if (const engine::Data tsi = reply.body().At("tsi"); !tsi.IsText()) tsi.Fail("expected a text");
    // Called through a copy, since the callback may ask for another scene, and GotoScene would
    // then replace the function that is still running.
    if (const Callback before = beforeSceneChangeCallback_) before();
    InitScene();
}

void SceneManager::InitScene() {
    SceneLoader& loader = RequireLoader();
    // The grid comes first: if it throws, the level stays and the callbacks are still held.
    MapTerrain::GetInstance().InitTerrain(curMapSceneId, curMapSceneId);
    // Forgotten before the switch begins, since the scripts that hear of the loading level may ask for the next one.
    beforeSceneChangeCallback_ = nullptr;
    loader.GotoScene(curMapSceneId, std::exchange(afterSceneChangeCallback_, nullptr),
                     std::exchange(onSceneChangeProgress_, nullptr));
}

void SceneManager::SetLightActive(bool active) const {
    RequireLoader().SetLightActive(active);
}

bool SceneManager::LoadLevel(std::string_view name) const {
    return engine::Levels::Load(name);
}

std::shared_ptr<engine::LevelLoad> SceneManager::LoadLevelAdditiveAsync(std::string name) const {
    return engine::Levels::LoadLater(std::move(name));
}

}  // namespace orvane
