/*
 * Drives the part of Resourcer that hands out instances and takes them back: load queue,
 * instantiation queue, pool, delayed recycling and eviction. A request waits for its template to
 * load, then for its turn to be instantiated, and a returned instance is pooled or destroyed.
 * Along this path the reference count of the template's asset has to match what is still held or
 * waiting. Scenario tests pin single rules with exact frame numbers, and a seeded random test then
 * compares the counts with a small model of its own.
 */
#include <map>
#include <random>
#include <unordered_set>

#include "app/Engine.h"
#include "assets/Resourcer.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/objects/World.h"
#include "support/AssetTest.h"

namespace orvane::test {
namespace {

using engine::SceneObject;
using Instance = Resourcer::Instance;

class ResourcerTest : public AssetTest {
protected:
    // The templates have scale 2, so a placement that resets the scale can be told from one that
    // keeps it. `Note` writes the name and the frame of each answer, such as "a4", or "none" for
    // nil.
    ResourcerTest() {
        FileMap content{{"GUI/Bag.template", R"({"name": "Bag"})"}};
        for (const std::string name : kNames) {
            content["Effect/" + name + ".template"] = R"({"name": ")" + name + R"(", "scale": [2, 2, 2]})";
        }
        MakePackage(App(), content);
        Run(R"(made = {}
               function Note(instance) made[#made + 1] = (instance and instance.name or 'none') .. Clock.frame end)");
    }

    /// The instances that `Note` has had since the last call, each with its frame.
    static std::string Made(int frames) {
        RunFrames(frames);
        auto made = Eval<std::string>("table.concat(made, ' ')");
        // Emptying the table makes each call report only the answers that came since the previous
        // one.
        Run("made = {}");
        return made;
    }

    static constexpr std::array kNames{"a", "b", "c", "d", "e"};
};

TEST_F(ResourcerTest, EachFormOfGetAndClonePlacesItsInstance) {
    // The parent stands at x = 10 and the offset is 1, so world x tells whether each was applied.
    Run(R"(parent = SceneObject('Parent') parent.position = Vector3(10, 0, 0)
           at, turn, prefab = Vector3(1, 0, 0), Quaternion(), Resourcer.GetPrefab('Effect', 'a')
           function Describe(o) return o.path .. ' x' .. o.position.x .. ' s' .. o.localScale.x end)");
    // Both calls get the same five argument lists. Under a parent the offset is local, 10 + 1 =
    // 11, and the scale becomes 1 unless one is given. Without a parent the template's scale of 2
    // is kept.
    for (const std::string call : {"Get('Effect', 'a'", "Clone(prefab"}) {
        for (const auto& [arguments, expected] : {std::pair{"", "a x0 s2"},
                                                  {", at, turn", "a x1 s2"},
                                                  {", parent", "Parent/a x10 s1"},
                                                  {", parent, at, turn", "Parent/a x11 s1"},
                                                  {", parent, at, turn, Vector3(3, 3, 3)", "Parent/a x11 s3"}}) {
            EXPECT_EQ(Eval<std::string>("Describe(Resourcer." + call + arguments + "))"), expected)
                << call << arguments;
        }
    }
    EXPECT_EQ(Count("effect/a"), 6) << "the template and five instances, but no clone";
    EXPECT_TRUE(Eval<bool>("Resourcer.Clone(nil) == nil"));
}

TEST_F(ResourcerTest, QueuedInstancesAppearOnEverySecondFrame) {
    // Request ids count up from 1 in the order of the calls, even for equal paths.
    Run("for i = 1, 3 do assert(Resourcer.GetAsync('Effect', 'a', Note) == i) end");
    RunFrames(2);
    EXPECT_EQ(AssetMgr::instance().loadingCount(), 1) << "the first two requests share a load";
    // All three requests wait for one template, and then a single instance is made every second
    // frame.
    EXPECT_EQ(Made(8), "a4 a6 a8");
    EXPECT_EQ(Count("effect/a"), 3);
}

TEST_F(ResourcerTest, SlowFramesStretchBothQueues) {
    // A long frame time raises the delay rate to 3, and the gap between two instances grows from
    // two frames to four (8 to 12).
    engine::Clock::ForceStep(0.1F);
    Run("Resourcer.GetAsync('Effect', 'a', Note) Resourcer.GetAsync('Effect', 'b', Note)");
    EXPECT_EQ(Made(14), "a8 b12");
    EXPECT_EQ(Eval<int>("Resourcer.delayRate"), 3);
}

TEST_F(ResourcerTest, TheLoadQueueWaitsWhileTheCacheIsBusy) {
    // Three loads keep the cache occupied, so the fourth request stays in Resourcer's own queue
    // for the first frame. It is answered in frame 4, once there is room.
    Run(R"(for _, name in ipairs{'a', 'b', 'c'} do Resourcer.GetAsset('Effect/' .. name, function() end) end
           Resourcer.GetPrefabAsync('Effect', 'd', Note))");
    RunFrames();
    EXPECT_EQ(Eval<std::vector<std::string>>("Resourcer._queueLoadPaths"), std::vector<std::string>{"Effect/d"});
    EXPECT_EQ(Made(3), "d4");
}

TEST_F(ResourcerTest, ARequestCanBeCancelledAtEachStageAndLeavesNoReference) {
    // In the load queue, in the cache's pending load, and with its template loaded in the instantiation queue.
    for (const int frames : {0, 1, 3}) {
        Run("id = Resourcer.GetAsync('Effect', 'a', Note)");
        RunFrames(frames);
        Run("Resourcer.RemoveAsync(id)");
        // Six more frames are enough for an answer to arrive if the cancelling had failed. The
        // count must be gone as well, so each round starts with nothing loaded.
        EXPECT_EQ(Made(6), "") << frames;
        EXPECT_EQ(Count("effect/a"), std::nullopt) << frames;
    }
}

TEST_F(ResourcerTest, InstancesThatWillNotBeMadeGiveTheirTemplatesReferencesBack) {
    for (const char* drop :
         {"Resourcer.RemoveAsync(first) Resourcer.RemoveAsync(second)", "Resourcer.ClearQueueInstance()"}) {
        SCOPED_TRACE(drop);
        // The long delay holds both requests in the instantiation queue after their template has
        // loaded. Each waiting request owns a reference, which with the kept template makes 1 + 2
        // = 3.
        Run(R"(Resourcer.instancesFrameDelay = 1000
               kept, first, second = Resourcer.GetPrefab('Effect', 'a'), Resourcer.GetAsync('Effect', 'a', Note),
                                     Resourcer.GetAsync('Effect', 'a', Note))");
        ASSERT_TRUE(RunUntil([] { return Eval<int>("#Resourcer._queueInstancesInfos") == 2; }));
        EXPECT_EQ(Count("effect/a"), 3);

        Run(drop);
        EXPECT_EQ(Count("effect/a"), 1) << "the template's own";
        // Only the reference taken by GetPrefab is left, so one more release must destroy the
        // template.
        Run("Resourcer.Recycle('Effect/a') assert(not Object.IsAlive(kept))");
        EXPECT_EQ(Count("effect/a"), std::nullopt);
        EXPECT_EQ(Made(4), "");
    }
}

TEST_F(ResourcerTest, AMissingTemplateAnswersNone) {
    Run("assert(Resourcer.Get('Common', 'Gone') == nil) Resourcer.GetAsync('Common', 'Gone', Note)");
    // A failed load still answers its request, with nil, so a caller that waits is not left
    // hanging.
    EXPECT_EQ(Made(4), "none3");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("path=common/gone")));
}

TEST_F(ResourcerTest, OnlyInterfaceTemplatesKeepTheirBundleOpen) {
    for (const char* call : {"Get(type, name)", "GetAsync(type, name, Note)"}) {
        Run(engine::Format("for type, name in pairs{{GUI = 'Bag', Effect = 'a'}} do Resourcer.{0} end", call));
        // The asynchronous form needs some frames to finish. For the direct form they show that
        // the bundle stays open beyond the call.
        RunFrames(8);
        EXPECT_TRUE(AssetMgr::instance().GetAssetsAB("gui/bag")) << call;
        EXPECT_FALSE(AssetMgr::instance().GetAssetsAB("effect/a")) << call;
        // Starts the second form with no bundle open from the first.
        AssetMgr::instance().Clear();
    }
}

TEST_F(ResourcerTest, APooledInstanceIsHiddenAndHandedOutOnce) {
    // The first Recycle puts the instance into the pool and the repeats are ignored, also the one
    // that asks for no pooling. Otherwise one object could be handed out twice or destroyed while
    // pooled. GetAsync finds the pool whatever the case of the path, runs the callback before it
    // returns, and answers -1 as nothing is left to cancel. The pool is then empty, so the next
    // Get makes a new instance.
    Run(R"(first = Resourcer.Get('Effect', 'a')
           Resourcer.RecycleDelay(first, 0.05)
           for _, canPool in ipairs{true, true, false} do Resourcer.Recycle(first, canPool) end
           Resourcer.RecycleDelay(first, 0.05)
           assert(not first.active and first.parent == Resourcer._gameObjectPool and Resourcer._pooler[1][1] == first)
           assert(Resourcer.GetAsync('effect', 'A', function(instance) again = instance end) == -1)
           assert(again == first and Resourcer.Get('Effect', 'a') ~= first))");
    // Five frames are well past the 0.05 seconds of the delayed recycling. It must have been
    // dropped, or it would now hide an instance that is in use again.
    RunFrames(5);
    EXPECT_TRUE(Eval<bool>("first.active"));
    EXPECT_EQ(Count("effect/a"), 2);
}

TEST_F(ResourcerTest, RecyclingWithoutThePoolReleasesAndStrangersAreDestroyed) {
    // With both flags false the reference is released but the object lives on. An object that
    // Resourcer did not make is destroyed, and nil is ignored. The second delay for `late` does
    // not replace the first.
    Run(R"(kept, late, stranger = Resourcer.Get('Effect', 'a'), Resourcer.Get('Effect', 'a'), SceneObject('Stranger')
           Resourcer.Recycle(kept, false, false)
           Resourcer.Recycle(stranger)
           Resourcer.Recycle(nil)
           Resourcer.RecycleDelay(late, 3 / 32, false)
           Resourcer.RecycleDelay(late, 0, false))");
    RunFrames(2);
    EXPECT_EQ(Count("effect/a"), 1);
    // Two frames of 1/32 have passed, so 3/32 - 2/32 leaves 1/32. These fractions are exact in
    // binary, which allows the comparison with ==.
    EXPECT_TRUE(Eval<bool>("Resourcer._delayDestroy[late].delay == 1 / 32 and not Object.IsAlive(stranger)"));
    // The third frame uses up the delay, and the last reference goes with the instance.
    RunFrames();
    EXPECT_EQ(Count("effect/a"), std::nullopt);
    EXPECT_TRUE(Eval<bool>("Object.IsAlive(kept) and not Object.IsAlive(late)"));
}

TEST_F(ResourcerTest, AnInstanceThatIsGoneMayStillBeHandedBack) {
    Run("gone = Resourcer.Get('Effect', 'a') gone:Destroy()");
    RunFrames();
    // A destroyed instance is accepted without entering the pool or the delay table, while values
    // that are no scene objects raise an error.
    Run(R"(Resourcer.Recycle(gone) Resourcer.Recycle(gone, false) Resourcer.RecycleDelay(gone, 1)
           assert(#Resourcer._poolerKey == 0 and next(Resourcer._delayDestroy) == nil)
           assert(not pcall(Resourcer.Recycle, {}) and not pcall(Resourcer.RecycleDelay, Vector3(0, 0, 0), 1)))");
    // Handing back a dead instance does not release its reference.
    EXPECT_EQ(Count("effect/a"), 1);
}

TEST_F(ResourcerTest, NothingIsRecycledWhileTheApplicationQuits) {
    SceneObject::Create("Shell")->Add<Engine>();
    const Instance instance = Resourcer::Get("Effect", "a");
    engine::World::AnnounceQuit();
    // Pooling would have hidden the instance, so its being active shows that the call did nothing.
    Resourcer::Recycle(instance.Get());
    EXPECT_TRUE(instance->IsActive());
}

TEST_F(ResourcerTest, PoolsAreEvictedByAgeAndNumberUnlessTheirPathWaits) {
    const auto keys = [] { return Eval<std::string>("table.concat(Resourcer._poolerKey, ' ')"); };
    // The limits are two pools, an age of one second and a check every 20 frames. With loadingMax
    // at 0 the request for b cannot start and keeps its path waiting. Recycling the third name
    // exceeds the limit at once, so the oldest pool, a, goes before any frame has run.
    Run(R"(Resourcer.maxNum, Resourcer.clearCacheTime, Resourcer.checkCacheFrame, Resourcer.loadingMax = 2, 1, 20, 0
           for _, name in ipairs{'a', 'b', 'c'} do
               local one, two = Resourcer.Get('Effect', name), Resourcer.Get('Effect', name)
               Resourcer.Recycle(one) Resourcer.Recycle(two)
           end
           Resourcer.GetPrefabAsync('EFFECT', 'b', Note))");
    EXPECT_EQ(keys(), "effect/b effect/c");
    EXPECT_EQ(Count("effect/a"), std::nullopt);

    // After 39 frames of 1/32 second the pools are older than one second, but the last check was
    // in frame 20, at 0.625 seconds. The check in frame 40 evicts c and spares b, whose path is
    // waiting.
    RunFrames(39);
    EXPECT_EQ(keys(), "effect/b effect/c");
    RunFrames();
    EXPECT_EQ(keys(), "effect/b");
    EXPECT_EQ(Count("effect/c"), std::nullopt);
    // Both instances of b are left, and those of the evicted pools no longer hang below the pool
    // object.
    EXPECT_EQ(Eval<int>("Resourcer._gameObjectPool.childCount"), 2);
}

/// Does at random what scripts do, also from inside callbacks. Its model: a path has one reference for each living
/// instance, each instance that waits to be made, and each template that was handed out.
class ResourcerModelTest : public ResourcerTest, public testing::WithParamInterface<unsigned> {
protected:
    // A request leaves Waiting once, for one of the other two states. An answer that finds any
    // other state is a failure.
    enum class Request { Waiting, Answered, Cancelled };

    // One roll of a hundred picks the action: 22 ask for an instance, 15 for a template, 23 give
    // something back, and the last one clears everything. It may run inside a callback, so no
    // action may hold a reference into the member vectors across a call that can run callbacks.
    void Act() {
        const std::string name = kNames[Below(kNames.size())];
        const std::size_t roll = Below(100);
        if (roll < 22) return Ask(name, false);
        if (roll < 37) return Ask(name, true);
        if (roll < 47) return Receive(Resourcer::Get("Effect", name), name);
        if (roll < 57) return Cancel();
        if (roll < 80) return GiveBack();
        if (roll < 93) return ReleaseTemplate(name);
        if (roll < 97) return Resourcer::ClearCache("effect/" + name);
        if (roll < 98) return Resourcer::ClearCacheAll();
        if (roll < 99) return Resourcer::Step();
        Clear();
    }

    void Check() {
        // The count starts with the templates that were handed out, then adds living instances and
        // queued ones. Pooled instances count too, as they still exist. Destroyed ones remain in
        // `living_` but test as false and add nothing.
        std::map<std::string, int> expected = templates_;
        for (const Instance& instance : living_) {
            if (instance) ++expected[instance->Name()];
        }
        for (const auto& info : Resourcer::books().queueInstances) ++expected[info->prefab->Name()];
        for (const std::string name : kNames) ASSERT_EQ(Count("effect/" + name).value_or(0), expected[name]) << name;
        // An instance in use that is hidden or gone was taken back although nobody returned it.
        for (const Instance& instance : inUse_) ASSERT_TRUE(instance && instance->IsActive());
    }

    // The end must not be zero, so callers that pick from a container first check that it is not
    // empty.
    std::size_t Below(std::size_t end) { return random_() % end; }

    std::vector<std::pair<int, Request>> requests_;
    bool callbacksAct_ = true;

private:
    void Ask(const std::string& name, bool templateOnly) {
        // The callback keeps an index and not a reference, because nested requests can make the
        // vector grow and move.
        const std::size_t index = requests_.size();
        // The entry has to exist before the request is made, since a pooled instance is answered
        // inside the call, before there is an id.
        requests_.emplace_back(AssetMgr::kNoRequest, Request::Waiting);
        const auto answer = [=, this](const Instance& result) {
            // Fails both for a second answer and for an answer after cancelling.
            ASSERT_EQ(std::exchange(requests_[index].second, Request::Answered), Request::Waiting);
            ASSERT_TRUE(result);
            if (templateOnly) {
                ++templates_[name];
            } else {
                Receive(result, name);
            }
            while (callbacksAct_ && Below(2) == 0) Act();
        };
        const int uid = templateOnly ? Resourcer::GetPrefabAsync("Effect", name, answer)
                                     : Resourcer::GetAsync("Effect", name, answer);
        // Looked up again by index, as callbacks may have added requests during the call.
        requests_[index].first = uid;
    }

    void Receive(const Instance& instance, const std::string& name) {
        ASSERT_EQ(instance->Name(), name);
        // Finding the instance here would mean that it was handed to two users at once.
        ASSERT_THAT(inUse_, Not(Contains(instance)));
        inUse_.push_back(instance);
        living_.insert(instance);
    }

    void Cancel() {
        if (requests_.empty()) return;
        // Picks one of the last six requests, since older ones have mostly been settled.
        auto& [uid, state] = requests_[requests_.size() - 1 - Below(std::min<std::size_t>(requests_.size(), 6))];
        if (state == Request::Waiting) state = Request::Cancelled;
        // Called for settled requests too, which must be harmless. The model changes state only if
        // the request was still waiting.
        Resourcer::RemoveAsync(uid);
    }

    void GiveBack() {
        if (inUse_.empty()) return;
        // A copy, because the erase on the next line would change what a reference into the vector
        // points to.
        const Instance instance = inUse_[Below(inUse_.size())];
        std::erase(inUse_, instance);
        const bool canPool = Below(3) > 0;
        // Way 0 recycles twice, 1 once, 2 first with a delay and then at once, and 3 only with a
        // delay. The model expects the same count whichever way is taken, so repeats must not
        // release twice.
        const std::size_t way = Below(4);
        if (way >= 2) Resourcer::RecycleDelay(instance.Get(), static_cast<float>(Below(8)) * kStep, canPool);
        if (way <= 2) Resourcer::Recycle(instance.Get(), canPool);
        if (way == 0) Resourcer::Recycle(instance.Get(), Below(2) == 0);
    }

    void ReleaseTemplate(const std::string& name) {
        // Gives back all of the handed-out references in one call. With none held the count passed
        // is 0, which must release nothing.
        Resourcer::Recycle("Effect/" + name, std::exchange(templates_[name], 0));
    }

    void Clear() {
        // Clearing drops the waiting requests without answering them, so the model marks them as
        // cancelled and a late answer would fail. The list itself is kept, because callbacks still
        // know their requests by index.
        AssetMgr::instance().Clear();
        for (auto& [uid, state] : requests_) {
            if (state == Request::Waiting) state = Request::Cancelled;
        }
        inUse_.clear();
        living_.clear();
        templates_.clear();
    }

    // Seeded by the test parameter, so a failing run can be repeated.
    std::mt19937 random_{GetParam()};
    std::vector<Instance> inUse_;
    std::unordered_set<Instance> living_;
    std::map<std::string, int> templates_;
};

TEST_P(ResourcerModelTest, EveryWantedCallbackRunsOnceAndTheCountsAgree) {
    // Narrow limits make evictions frequent: three pools at most, no minimum age and a check every
    // 25 frames. Even seeds use the load queue and odd ones go without it.
    Resourcer::maxNum = 3;
    Resourcer::clearCacheTime = 0;
    Resourcer::checkCacheFrame = 25;
    Resourcer::useQueueLoad = GetParam() % 2 == 0;
    for (int frame = 0; frame < 1500; ++frame) {
        // The first ten frames of each hundred are a burst of up to 11 actions, and the others
        // have at most one. Queues thus fill up and also get time to run empty.
        for (std::size_t acts = Below(frame % 100 < 10 ? 12 : 2); acts > 0; --acts) Act();
        RunFrames();
        // A failed ASSERT leaves only the helper that it stands in. This wrapper ends the test as
        // well, in the first frame where the counts differ.
        ASSERT_NO_FATAL_FAILURE(Check()) << "in frame " << frame;
    }

    // Callbacks must stop asking for more, or the queues might not drain in the frames that
    // follow.
    callbacksAct_ = false;
    RunFrames(200);
    Check();
    EXPECT_EQ(std::ranges::count(requests_, Request::Waiting, &std::pair<int, Request>::second), 0);
    // Guards against a run in which nearly all requests were cancelled and little was tested.
    EXPECT_GT(std::ranges::count(requests_, Request::Answered, &std::pair<int, Request>::second), 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ResourcerModelTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace orvane::test
