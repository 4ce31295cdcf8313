#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/core/objects/Asset.h"

namespace engine {

class Level;

/// Whether a level takes the place of the open ones, or joins them.
enum class LevelMode { Replace, Add };

/// A level that is being loaded over frames. Dropping the handle does not stop it; `Abandon` does.
class LevelLoad {
public:
    /// From 0 up to 0.9 while the level's assets load, then 1 when its objects stand.
    float Progress() const { return progress_; }
    /// True also after a failure.
    bool IsDone() const { return done_; }
    /// The level was missing or damaged; an error line has said so.
    bool HasFailed() const { return failed_; }
    void Abandon() { done_ = failed_ = true; }

private:
    friend class Levels;

    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

/// Opens levels by name ("Boot" for "Scenes/Boot.level"), from an open bundle or else from the built-in resources.
/// Main thread only.
///
/// A level's objects are all made, and their fields set, before the old level goes and before any `OnCreate`; so a
/// level that is missing or damaged gives one error line and changes nothing.
class Levels {
public:
    /// Loads inside this call, and answers whether it could.
    static bool Load(std::string_view name, LevelMode mode = LevelMode::Replace);
    static std::shared_ptr<LevelLoad> LoadLater(std::string name, LevelMode mode = LevelMode::Replace);

    /// The name of the last level that was loaded with `LevelMode::Replace`.
    static const std::string& Current();

    /// Listens for loaded levels, after `Component::OnLevelLoaded`. The build index is 0 for "Boot", 1 for "Loading",
    /// counts on through the other built-in levels by name, and is -1 for a level from a bundle.
    static Connection OnLoaded(std::function<void(int buildIndex)> listener);

private:
    class Job;
};

}  // namespace engine
