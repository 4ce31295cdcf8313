/*
 * Checks when the callbacks of a component run and that they survive whatever a callback does.
 * Probes write each callback into a shared journal as "object.Callback", and a test compares that
 * journal with the order it expects. A test can also plant a trick under such a name, which the
 * probe then carries out from inside the callback. Both containers are global, so a test that
 * compares the whole journal must first take out what earlier steps left there.
 */
#include <map>

#include "engine/content/Levels.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/World.h"
#include "engine/core/values/Format.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

// Holds the callbacks in the order they ran, across all probes, since the order between objects
// matters as much as that within one.
std::vector<std::string> journal;
/// What a probe does in a callback, once, by "object.Callback".
std::map<std::string, std::function<void(Component&)>> tricks;

std::vector<std::string> TakeJournal() {
    // The exchange leaves an empty journal behind, so the next check sees just what came after
    // this one.
    return std::exchange(journal, {});
}

class Probe : public Component {
    void Note(const std::string& callback) {
        journal.push_back(Name() + "." + callback);
        // The trick is taken out of the map before it runs, so it runs once even if it sets off
        // the same callback again. The extracted node keeps the function alive meanwhile, and
        // nothing here touches the probe afterwards, as the trick may have destroyed it.
        if (auto trick = tricks.extract(journal.back())) trick.mapped()(*this);
    }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnFirstFrame() override { Note("FirstFrame"); }
    void OnFixedStep() override { Note("FixedStep"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("LateFrame"); }
    void OnGui() override { Note("Gui"); }
    void OnPause(bool /*paused*/) override { Note("Pause"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnQuit() override { Note("Quit"); }
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, AFrameRunsItsStepsInOrderAndComponentsInTheOrderMade) {
    // Object b is made before a, but a gets its probe first. The journal then has a in front, so
    // the age of the component decides, not that of the object.
    const Ref<SceneObject> b = SceneObject::Create("b");
    const Ref<Probe> first = SceneObject::Create("a")->Add<Probe>();
    b->Add<Probe>();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Create", "a.Enable", "b.Create", "b.Enable"));
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.FirstFrame", "b.FirstFrame", "a.Frame", "b.Frame", "a.LateFrame",
                                           "b.LateFrame", "a.Gui", "b.Gui"));

    // Switching a off and on again neither repeats its FirstFrame nor moves it behind b. The
    // entries of the switching itself are thrown away by TakeJournal below.
    first->SetEnabled(false);
    RunFrames();
    first->SetEnabled(true);
    // A delay of 0 still waits for the frame, where the call comes between Frame and LateFrame.
    first->CallAfter(0, [] { journal.emplace_back("call"); });
    const Connection cameras = FrameLoop::At(Stage::Cameras, [] { journal.emplace_back("cameras"); });
    // Destroy only marks b: it takes part in the whole next frame and gets Disable and Destroy
    // after the Gui step.
    b->Destroy();
    TakeJournal();
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.FixedStep", "b.FixedStep", "a.Frame", "b.Frame", "call", "a.LateFrame",
                                           "b.LateFrame", "cameras", "a.Gui", "b.Gui", "b.Disable", "b.Destroy"));
}

TEST_F(LifecycleTest, AComponentOfAnInactiveObjectWaitsToBeCreated) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const Ref<SceneObject> never = SceneObject::Create("never", parent.Get());
    // This probe is destroyed before its object was ever active, so it gets no Create and
    // therefore no Destroy either.
    never->Add<Probe>();
    never->DestroyNow();
    // Both the parent and the probe itself are off. Activating the parent brings Create alone;
    // Enable and FirstFrame still wait for the probe to be switched on.
    SceneObject::Create("a", parent.Get())->Add<Probe>()->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    parent->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Create"));
}

TEST_F(LifecycleTest, AnyCallbackMayDestroyOrChangeAnything) {
    AddResource("Scenes/Empty.level", "[]");
    Ref<SceneObject> parent;
    Ref<SceneObject> neighbour;
    // A trick may run after its target is gone, and a dead handle throws when used, so the handle
    // is tested first.
    const auto ifAlive = [](const Ref<SceneObject>& object) { return object ? object->DestroyNow() : void(); };
    // The tricks capture parent and neighbour by reference, because both handles are filled anew
    // in every round.
    const std::map<std::string, std::function<void(Component&)>> abuses = {
        {"itself", [](Component& self) { self.DestroyNow(); }},
        {"its object", [](Component& self) { self.Owner().DestroyNow(); }},
        {"its parent", [&](Component&) { ifAlive(parent); }},
        {"its parent, later", [&](Component&) { parent->Destroy(); }},
        {"a neighbour", [&](Component&) { ifAlive(neighbour); }},
        {"switches off", [](Component& self) { self.Owner().Root().SetActive(false); }},
        {"moves out", [](Component& self) { self.Owner().SetParent(nullptr); }},
        {"adds", [](Component&) { SceneObject::Create("added")->Add<Probe>(); }},
        {"loads a level", [](Component&) { Levels::Load("Empty"); }},
    };
    // Ten callbacks times nine tricks make 90 rounds. The trick is planted on a alone; its child
    // and neighbour are bystanders that must come through with their callbacks still in pairs.
    for (const std::string callback :
         {"Create", "Enable", "FirstFrame", "FixedStep", "Frame", "LateFrame", "Gui", "Pause", "Disable", "Destroy"}) {
        for (const auto& [abuse, trick] : abuses) {
            SCOPED_TRACE(Format("{0}: {1}", callback, abuse));
            tricks["a." + callback] = trick;
            parent = SceneObject::Create("parent");
            // While the parent is inactive no callback runs. The tree is therefore complete before
            // the activation below creates its probes, and a trick in Create already finds the
            // others in place.
            parent->SetActive(false);
            const Ref<SceneObject> a = SceneObject::Create("a", parent.Get());
            a->Add<Probe>();
            SceneObject::Create("child", a.Get())->Add<Probe>();
            neighbour = SceneObject::Create("neighbour", parent.Get());
            neighbour->Add<Probe>();

            parent->SetActive(true);
            // Two frames, because the very first one brings no FixedStep. The pause and the
            // destruction that follow reach the remaining callbacks.
            RunFrames(2);
            Application::SetPaused(true);
            Application::SetPaused(false);
            ifAlive(a);
            World::DestroyAll();
            // Gives whatever was put off to a frame its chance to run before the world is counted.
            RunFrames();

            // A trick leaves the map when it runs, so an empty map proves that the callback was
            // reached.
            EXPECT_THAT(tricks, IsEmpty());
            EXPECT_EQ(World::ObjectCount(), 0U);
            for (const std::string name : {"a", "child", "neighbour", "added"}) {
                const auto count = [&](const char* event) { return std::ranges::count(journal, name + event); };
                // Zero on both sides is fine: an object destroyed before its probe was created has
                // neither entry.
                EXPECT_EQ(count(".Create"), count(".Destroy")) << name;
                EXPECT_EQ(count(".Enable"), count(".Disable")) << name;
                // Without a Destroy entry the search below starts at the end of the journal and
                // finds nothing, which also passes.
                const auto end = std::ranges::find(journal, name + ".Destroy");
                EXPECT_EQ(std::find(end, journal.end(), name + ".Frame"), journal.end()) << name;
            }
            // The next round must count from an empty journal.
            TakeJournal();
        }
    }
}

TEST_F(LifecycleTest, AParentMayRescueItsChildAsItIsDestroyed) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<Probe> child = SceneObject::Create("child", parent.Get())->Add<Probe>();
    parent->Add<Probe>();
    // The parent's Destroy runs while the child is still alive, so a child moved out at that
    // moment no longer belongs to what is being destroyed.
    tricks["parent.Destroy"] = [&](Component&) { child->Owner().SetParent(nullptr); };
    parent->DestroyNow();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(child->IsRunning());
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("a")->Add<Probe>();
    SceneObject::Create("b")->Add<Probe>();
    // The exception costs a the rest of this callback and nothing more: b still gets its Frame,
    // and a its LateFrame.
    tricks["a.Frame"] = [](Component&) { throw std::runtime_error("out of mana"); };
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("out of mana"));
    EXPECT_THAT(journal, AllOf(Contains("b.Frame"), Contains("a.LateFrame")));
}

TEST_F(LifecycleTest, AHandleNoticesThatItsObjectIsGoneEvenWhenItsSlotIsReused) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    const Ref<Probe> probe = object->Add<Probe>();
    // The delay ends on the second frame, so the probe is alive after one frame and gone after
    // two.
    object->Destroy(2 * kStep);
    RunFrames();
    EXPECT_TRUE(probe);
    RunFrames();
    // Made after the first object is gone, so it can take over the freed slot. The old handles
    // must not come to life again through it.
    SceneObject::Create("successor")->Add<Probe>();
    EXPECT_FALSE(object);
    EXPECT_THAT([&] { probe->SetEnabled(false); }, ThrowsMessage<DeadObjectError>("the Probe has been destroyed"));
    EXPECT_THAT([] { Ref<SceneObject>()->Name(); }, ThrowsMessage<DeadObjectError>("the SceneObject is not set"));
}

TEST_F(LifecycleTest, APausedApplicationRunsNoFramesAndAQuitEndsAfterItsFrame) {
    SceneObject::Create("a")->Add<Probe>();
    Application::SetPaused(true);
    RunFrames(3);
    EXPECT_EQ(Clock::Frame(), 0);
    Application::SetPaused(false);

    tricks["a.Frame"] = [](Component&) { Application::Quit(7); };
    TakeJournal();
    // Run returns the status given to Quit. The journal holds the rest of the quitting frame,
    // LateFrame and Gui, before Quit, Disable and Destroy.
    EXPECT_EQ(FrameLoop::Run(100), 7);
    EXPECT_THAT(journal,
                ElementsAre("a.FirstFrame", "a.Frame", "a.LateFrame", "a.Gui", "a.Quit", "a.Disable", "a.Destroy"));
}

}  // namespace
}  // namespace orvane::test
