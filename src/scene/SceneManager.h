#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Levels.h"

namespace orvane {

class Event;

/// Asks the game server for a change of map, and when it agrees loads the map's walk grid and then its level.
/// Main thread only.
class SceneManager {
public:
    using Callback = std::function<void()>;
    using Progress = std::function<void(float)>;

    static constexpr int kSceneChangeRequest = 769;
    static constexpr int kSceneChangeReply = 770;

    static SceneManager& GetIns();

    /// Listens for the server's replies. It comes after `TcpGameClientForLua::Init`; repeating it adds nothing.
    void InitGameScene();

    /// Asks for the scene `id`, whose level and walk grid are named `map`. The callbacks wait for an accepted reply: an
    /// error reply is ignored, and nothing is sent while the connection is down.
    void GotoScene(const std::string& id, const std::optional<std::string>& fid, std::string map,
                   Callback beforeCallBack, Callback callBack, Progress onProgress);

    /// Loads the walk grid of `curMapSceneId`, and starts the switch to its level. Throws, before any switch, when the
    /// grid cannot be built.
    void InitScene();

    void SetLightActive(bool active) const;

    /// Both replace the open levels, whatever the name of the second says.
    bool LoadLevel(std::string_view name) const;
    std::shared_ptr<engine::LevelLoad> LoadLevelAdditiveAsync(std::string name) const;

    /// The map that was last asked for, whether or not the server has agreed.
    std::string curMapSceneId;

private:
    SceneManager() = default;

    void OnSceneChangeReply(Event& event);

    Callback beforeSceneChangeCallback_;
    Callback afterSceneChangeCallback_;
    Progress onSceneChangeProgress_;
};

}  // namespace orvane
