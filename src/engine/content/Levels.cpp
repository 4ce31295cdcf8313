/*
 * Finds a level by name, loads the assets it refers to, then makes its objects and puts them in
 * the scene. Load and LoadLater share the same Job: Load calls Advance in a loop until the job is
 * done, while LoadLater queues it and lets the input stage advance one job a frame. The job and
 * its caller share a LevelLoad, through which progress and failure are reported and the load can
 * be abandoned. A failure caught in a step ends the job through that same Abandon.
 */
#include "engine/content/Levels.h"

#include <algorithm>
#include <list>
#include <utility>

#include "engine/content/Bundle.h"
#include "engine/content/HierarchyBuilder.h"
#include "engine/content/Level.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/World.h"

namespace engine {
namespace {

std::string& CurrentName() {
    static std::string name;
    return name;
}

Signal<int>& Loaded() {
    static Signal<int> loaded;
    return loaded;
}

// "scenes/boot" and "scenes/loading" hold 0 and 1 even when the package lacks them. With the
// built-in paths "scenes/arena", "scenes/boot" and "scenes/cave", the order becomes boot, loading,
// arena, cave, so "scenes/cave" gets 3. The path must be lower-case to match.
int BuildIndexOf(const std::string& path) {
    std::vector<std::string> order = {"scenes/boot", "scenes/loading"};
    for (std::string& other : Resources::LevelPaths()) {
        if (other != order[0] && other != order[1]) order.push_back(std::move(other));
    }
    return static_cast<int>(std::ranges::find(order, path) - order.begin());
}

}  // namespace

/// One load, in steps: find the level, load each asset that it refers to, make its objects.
class Levels::Job {
public:
    Job(std::string name, LevelMode mode) : name_(std::move(name)), mode_(mode) {}

    const std::shared_ptr<LevelLoad>& State() const { return state_; }

    /// Loads up to `count` assets; a call that finds none left to load opens the level.
    void Advance(std::size_t count) {
        try {
            if (!level_) Locate();
            // This is tested before loading, so a level without dependencies opens in its first
            // call, while one with three needs a further call after the third is loaded.
            if (assets_.size() == level_->Dependencies().size()) return Open();
            LoadAssets(count);
        } catch (const std::exception& error) {
            Log::Error("Cannot load the level {0}: {1}", name_, error.what());
            state_->Abandon();
        }
    }

    /// Runs a job from the next frame on, after those that were asked for earlier.
    static void Queue(Job job) {
        static std::list<Job> jobs;
        static const Connection serving = FrameLoop::At(Stage::Input, [] {
            // Abandoned jobs go first, wherever they stand in the queue, so that none of them is
            // advanced or holds up the others.
            jobs.remove_if([](const Job& queued) { return queued.state_->IsDone(); });
            // A job keeps the number of the frame it was asked for in, and does not start within
            // that frame.
            if (jobs.empty() || jobs.front().frame_ == Clock::Frame()) return;
            // A listener may queue another level while this runs; a std::list keeps the reference
            // to the front job valid when one is appended.
            jobs.front().Advance(AssetRequest::LoadsPerFrame());
            if (jobs.front().state_->IsDone()) jobs.pop_front();
        });
        jobs.push_back(std::move(job));
    }

private:
    void Locate() {
        const std::vector<Ref<Bundle>> bundles = Bundle::AllOpen();
        // The bundles are tried from the back of the list, so when two hold a level of this name,
        // the later one in the list wins.
        for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
            level_ = (*bundle)->LoadLevel(name_);
            if (!level_) continue;
            // Held because Source() hands out a reference to this bundle for the later steps;
            // buildIndex_ stays -1, which marks the level as a bundle's.
            bundle_ = *bundle;
            return;
        }
        const std::string path = "scenes/" + ToLower(name_);
        level_ = Resources::LoadPath(path).As<Level>();
        if (!level_) throw ContentError("it is in no open bundle, and not built in");
        buildIndex_ = BuildIndexOf(path);
    }

    // Usable only after Locate has succeeded: until then the index is -1 and bundle_ is empty.
    AssetSource& Source() const { return buildIndex_ < 0 ? *bundle_ : Resources::Source(); }

    void LoadAssets(std::size_t count) {
        const std::vector<std::string>& paths = level_->Dependencies();
        for (; count > 0 && assets_.size() < paths.size(); --count) {
            // The number of assets held is also the index of the next path. An empty result is
            // stored too, so the count still moves on.
            assets_.push_back(Source().Resolve(paths[assets_.size()]));
        }
        // The division is sound because Advance opens a level without paths instead of coming
        // here. One asset of four gives 0.9 * 0.25 = 0.225.
        state_->progress_ = 0.9F * (static_cast<float>(assets_.size()) / static_cast<float>(paths.size()));
    }

    void Open() {
        HierarchyBuilder builder;
        // Must come before DestroyLevel: if it throws, the old level still stands, and the builder
        // discards what it had made.
        level_->Build(builder, Source());
        if (mode_ == LevelMode::Replace) {
            World::DestroyLevel();
            // Set before the objects enter the scene, so that callbacks run by EnterScene already
            // read the new name.
            CurrentName() = name_;
        }
        builder.EnterScene();
        state_->progress_ = 1;
        // Set before the announcements, so that a listener that looks at the handle finds the load
        // done.
        state_->done_ = true;
        World::AnnounceLevel(buildIndex_);
        Loaded().Emit(buildIndex_);
    }

    std::string name_;
    LevelMode mode_;
    std::int64_t frame_ = Clock::Frame();
    std::shared_ptr<LevelLoad> state_ = std::make_shared<LevelLoad>();
    Ref<Level> level_;
    Ref<Bundle> bundle_;
    std::vector<Ref<Asset>> assets_;  ///< held, so that none is found unused before the level stands
    int buildIndex_ = -1;
};

bool Levels::Load(std::string_view name, LevelMode mode) {
    Job job(std::string(name), mode);
    while (!job.State()->IsDone()) job.Advance(SIZE_MAX);
    return !job.State()->HasFailed();
}

std::shared_ptr<LevelLoad> Levels::LoadLater(std::string name, LevelMode mode) {
    Job job(std::move(name), mode);
    std::shared_ptr<LevelLoad> state = job.State();
    Job::Queue(std::move(job));
    return state;
}

const std::string& Levels::Current() {
    return CurrentName();
}

Connection Levels::OnLoaded(std::function<void(int buildIndex)> listener) {
    return Loaded().Connect(std::move(listener));
}

}  // namespace engine
