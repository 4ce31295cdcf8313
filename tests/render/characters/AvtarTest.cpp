/*
 * Runs the sample's character script against a package built in the fixture and checks the main
 * jobs of Avtar: joining body parts into one skinned mesh, lending out animation clips that are
 * counted by type, and playing states, also across times when the character is inactive. The
 * fixture leaves hero, avtar, animator and hips as script globals, on which the tests act through
 * Run and Eval. The hero starts with Cap, Tunic and Boots as head, body and legs. A Ref turns
 * false once its object is destroyed, which is how the tests watch lifetimes.
 */
#include "assets/AssetMgr.h"
#include "engine/physics/BoxCollider.h"
#include "render/characters/Avtar.h"
#include "support/AssetTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

/// The sample's character: its models and templates, and its script.
FileMap WandererFiles() {
    FileMap files{{"Lua/Character.lua", ReadFiles(SampleContentFolder() / "Lua").at("Character.lua")}};
    for (const std::string folder : {"Roles/", "Animations/"}) {
        // The map that ReadFiles returns lives until the loop ends, so the bytes can be moved out
        // of it.
        for (auto& [name, bytes] : ReadFiles(SampleContentFolder() / folder)) files[folder + name] = std::move(bytes);
    }
    return files;
}

// Compares in order, with a tolerance for rounding. Lists of different length are unequal, so a
// missing part shows up too.
bool Coincide(const std::vector<Vector3>& some, const std::vector<Vector3>& others) {
    return std::ranges::equal(some, others, [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-5F; });
}

class AvtarTest : public AssetTest {
protected:
    AvtarTest() {
        FileMap content = WandererFiles();
        // Two seconds without a loop: the times are 0 and 2, and the places (0, 0, 0) and (0, 64, 0).
        content["Animations/Wanderer/Animation/jump.gltf"] = R"({"asset": {"version": "2.0"},
            "buffers": [{"byteLength": 32,
                         "uri": "data:application/octet-stream;base64,AAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAAACAQgAAAAA="}],
            "bufferViews": [{"buffer": 0, "byteLength": 32}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                          {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"}],
            "nodes": [{"name": "Hips"}],
            "animations": [{"samplers": [{"input": 0, "output": 1}],
                            "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})";
        // The states name no clips; those come from Avtar.
        content["Roles/Controller/Wanderer.controller"] = R"({"layers": [{"states": [
            {"name": "stand"}, {"name": "walk"}, {"name": "jump", "transition": {"to": "walk", "duration": 1}}]}]})";
        content["Roles/Controller/Abrupt.controller"] =
            R"({"layers": [{"states": [{"name": "jump", "transition": {"to": "walk"}}, {"name": "walk"}]}]})";
        MakePackage(App(), content);
        AddScript("Character.lua", content["Lua/Character.lua"]);
        Run(R"(Character = require 'Character'
               hero = Character.New()
               avtar, animator = hero.avtar, hero.object:GetComponent('Animator')
               hips = hero.object:FindChild('Hips')
               function Prefab(name) return Resourcer.GetPrefab('Roles/Wanderer', name) end
               function Clip(name) return Avtar.GetAnimation('Wanderer', name) end)");
    }

    static Ref<SkinnedMeshRenderer> RendererOf(const std::string& character) {
        return Eval<Ref<SkinnedMeshRenderer>>(character + ".object:GetComponent('SkinnedMeshRenderer')");
    }

    /// The corners of the triangles, as they are posed now.
    static std::vector<Vector3> Corners(const SkinnedMeshRenderer& renderer) {
        const Ref<Mesh> baked = renderer.Bake();
        std::vector<Vector3> corners;
        // Going through the indices makes the result follow the triangles, however a mesh numbers
        // or shares its vertices.
        for (const std::uint32_t index : baked->Shape().indices) {
            corners.push_back(baked->Shape().vertices[index].position);
        }
        return corners;
    }

    /// The same for these templates, one after another, each on its own bones in the hero's pose.
    static std::vector<Vector3> CornersApart(std::initializer_list<std::string> forms) {
        SceneObject& hero = RendererOf("hero")->Owner();
        std::vector<Vector3> corners;
        for (const std::string& form : forms) {
            const auto part = Eval<Ref<SceneObject>>("Resourcer.Clone(Prefab('" + form + "'))");
            for (SceneObject* bone : part->FindChild("Hips")->Hierarchy()) {
                // Drops the clone's name and the slash from the bone's path: Part/Hips/Chest
                // becomes Hips/Chest, which is then looked up under the hero.
                const Ref<SceneObject> posed = hero.FindChild(bone->Path().substr(part->Name().size() + 1));
                bone->SetLocalPosition(posed->LocalPosition());
                bone->SetLocalRotation(posed->LocalRotation());
            }
            for (const Vector3& corner : Corners(*part->Get<SkinnedMeshRenderer>())) corners.push_back(corner);
        }
        return corners;
    }

    static std::string State() { return Eval<std::string>("animator:CurrentState(0).name"); }
    static float Progress() { return Eval<float>("animator:CurrentState(0).progress"); }
};

TEST_F(AvtarTest, MergedPartsDeformAsTheyDoApartAlsoAfterASwapInMidStride) {
    const Ref<SkinnedMeshRenderer> renderer = RendererOf("hero");
    const std::vector<Vector3> standing = Corners(*renderer);
    Run("hero:Play('walk')");
    RunFrames(5);
    EXPECT_FALSE(Coincide(Corners(*renderer), standing));
    EXPECT_TRUE(Coincide(Corners(*renderer), CornersApart({"Cap", "Tunic", "Boots"})));
    EXPECT_EQ(renderer->sharedMesh->Shape().SubMeshCount(), 3);
    EXPECT_EQ(renderer->SharedMaterials().size(), 3);

    const Ref<Mesh> merged = renderer->sharedMesh;
    const float progress = Progress();
    Run("hero:Swap('head')");
    // A mesh made by joining is destroyed when another takes its place, while the animation keeps
    // its progress.
    EXPECT_FALSE(merged);
    EXPECT_EQ(Progress(), progress);
    RunFrames(3);
    // The new part goes to the end: with the Cap taken out, Tunic and Boots move up and the Helmet
    // comes last. Coincide depends on the forms being listed in this order.
    EXPECT_TRUE(Coincide(Corners(*renderer), CornersApart({"Tunic", "Boots", "Helmet"})));
    EXPECT_TRUE(std::ranges::all_of(renderer->SharedMaterials(), [](const auto& each) { return each.Get(); }));
}

TEST_F(AvtarTest, OnePartIsWornAsItIsAndNeitherNoPartNorABadOneChangesTheRenderer) {
    const Ref<SkinnedMeshRenderer> renderer = RendererOf("hero");
    const auto boots = Eval<Ref<Mesh>>("Prefab('Boots'):GetComponent('SkinnedMeshRenderer').sharedMesh");
    Run("avtar:SetBoneQuality(SkinQuality.OneBone)");
    // With false the head is taken off without a rebuild, and as no tail is worn, the second call
    // does not cause one either. The renderer therefore keeps three submeshes and the quality set
    // above.
    Run("avtar:RemoveSkinMeshInfo('head', false); avtar:RemoveSkinMeshInfo('tail', true)");
    EXPECT_EQ(renderer->sharedMesh->Shape().SubMeshCount(), 3);
    EXPECT_EQ(renderer->quality, SkinQuality::OneBone);

    EXPECT_THAT(ErrorOf("avtar:ChangeSkinnedMesh('legs', Prefab('Skeleton'), true)"), HasSubstr("no skinned mesh"));
    // Only the legs remain now, since the refused Skeleton left the Boots in their slot. A single
    // part needs no joining: the renderer gets the template's own mesh, and the quality goes back
    // to Auto.
    Run("avtar:RemoveSkinMeshInfo('body', true)");
    EXPECT_EQ(renderer->sharedMesh, boots);
    EXPECT_EQ(renderer->quality, SkinQuality::Auto);
    Run("avtar:RemoveSkinMeshInfo('legs', true)");
    EXPECT_EQ(renderer->sharedMesh, boots);
    Run("hero:Wear('head', 'Helmet')");
    // This is the template's mesh, so it must outlive its replacement, unlike a joined one.
    EXPECT_TRUE(boots);
}

TEST_F(AvtarTest, AMissingBoneIsLoggedAndGivenToTheRootSoThatTheOthersKeepTheirPlaces) {
    const Ref<SkinnedMeshRenderer> renderer = RendererOf("hero");
    std::vector<Ref<SceneObject>> expected = renderer->bones;
    // Skin weights name bones by their index in this list. Leaving out the lost Head, which is
    // first here, would shift each later bone by one, so the renderer's owner fills its place.
    expected.front() = renderer->Owner();
    Run("hips:FindChild('Chest/Head').name = 'Skull'; avtar:Generate()");
    EXPECT_THAT(TakeLines(), Contains("no find :Head"));
    EXPECT_TRUE(renderer->bones == expected);
}

TEST_F(AvtarTest, ClipsAreSharedByTypeAndDroppedOnlyWhenNobodyCountsOnThem) {
    Run("other = Character.New()");
    const auto stand = Eval<Ref<AnimationClip>>("animator:CurrentState(0).clip");
    EXPECT_EQ(Eval<Ref<AnimationClip>>("other.object:GetComponent('Animator'):CurrentState(0).clip"), stand);
    EXPECT_EQ(Count("animations/wanderer/animation/stand"), std::nullopt);
    EXPECT_EQ(Avtar::GetAnimationCount("Wanderer"), 2);

    Run("other:Destroy()");
    RunFrames();
    // Clear spares the type while the hero still counts on it. SetAnimation with another type then
    // gives that last count back, but the clip itself stays.
    Run("Avtar.Clear(); avtar:SetAnimation(animator, 'Ghost')");
    EXPECT_TRUE(stand);
    EXPECT_EQ(Avtar::GetAnimationCount("Wanderer"), 0);
    Run("Avtar.RetainAnimation('Wanderer', 2); Avtar.Clear(); Avtar.ReleaseAnimation('Wanderer', 3)");
    EXPECT_TRUE(stand);
    AssetMgr::instance().Clear();
    EXPECT_FALSE(stand);
    EXPECT_EQ(Eval<int>("Avtar.GetAnimationCount('Wanderer')"), -1);

    // Two counts of 2^31 - 1 would overflow a 32-bit sum. Clear with a type's name drops its clips
    // whatever the count. Clear with a table destroys the clips in it and empties it, and the next
    // request gets a new clip.
    Run(R"(Avtar.RetainAnimation('Wanderer', 2^31 - 1); Avtar.RetainAnimation('Wanderer', 2^31 - 1)
           local walk = Clip('walk'); Avtar.Clear('Wanderer'); assert(not walk:IsAlive())
           walk = Clip('walk')
           local clips = {walk = walk, stand = Clip('stand')}
           Avtar.Clear(clips); assert(not walk:IsAlive() and next(clips) == nil and Clip('walk').loops))");
}

TEST_F(AvtarTest, ACharacterThatWasNeverActiveGivesItsCountBackToo) {
    Run(R"(local object = SceneObject('Hidden'); object:SetActive(false)
           object:AddComponent('Avtar'):SetAnimation(object:AddComponent('Animator'), 'Ghost')
           assert(Avtar.GetAnimationCount('Ghost') == 1); object:Destroy())");
    // Destroy, unlike DestroyNow, takes effect later, so frames have to pass before the count is
    // read.
    RunFrames(2);
    EXPECT_EQ(Avtar::GetAnimationCount("Ghost"), 0);
}

TEST_F(AvtarTest, AnUnloadedClipComesBackOnceTheCharacterHasForgottenIt) {
    for (const char* forget : {"avtar:ClearCachedAnim()", "avtar:ClearSpecialCachedAnim('stand')"}) {
        // Unloading leaves the character with a dead clip for stand, which plays with length 0.
        // Forgetting walk does not help; once stand is forgotten it is loaded again, with its 3
        // seconds.
        Run("Avtar.Clear('Wanderer'); avtar:ClearSpecialCachedAnim('walk'); avtar:PlayAnimation('stand')");
        EXPECT_EQ(Eval<float>("animator:CurrentState(0).length"), 0);
        Run(forget);
        Run("avtar:PlayAnimation('stand')");
        EXPECT_EQ(Eval<float>("animator:CurrentState(0).length"), 3);
    }
}

TEST_F(AvtarTest, TheLastMissingAnimationIsRefusedWithoutAnotherLoad) {
    // Tells whether the call tried to load, judged by the errors this leaves. TakeErrors also
    // removes them, so each call is judged by its own.
    const auto looksFor = [&](const std::string& name) {
        EXPECT_FALSE(Eval<bool>("avtar:PlayAnimation('" + name + "')"));
        return !TakeErrors().empty();  // of the bundle that is not there
    };
    EXPECT_TRUE(looksFor("fly"));
    Run("avtar:SetAnimation(animator, 'Wanderer', '')");
    EXPECT_FALSE(looksFor("fly"));
    // Just one missing name is remembered: swim pushes out fly, which is then searched for again.
    EXPECT_TRUE(looksFor("swim"));
    EXPECT_TRUE(looksFor("fly"));
    EXPECT_EQ(State(), "stand");
}

TEST_F(AvtarTest, AnEnabledCharacterGoesOnWhereItWouldBeOrPlaysWhatItWasAskedMeanwhile) {
    const auto hideFor = [](int frames) {
        Run("hero.object:SetActive(false)");
        RunFrames(frames);
        Run("hero.object:SetActive(true)");
    };
    Run("calls = 0; avtar.onEnable = function() calls = calls + 1 end; hero:Play('jump')");
    // The jump rises 64 in 2 seconds and 32 frames are one second, so it is at 32 when enabled
    // again. The 64 frames after that would lead to 96, but the clip ends at 64.
    hideFor(32);
    EXPECT_EQ(Eval<float>("hips.localPosition.y"), 32);
    hideFor(64);
    EXPECT_EQ(Eval<float>("hips.localPosition.y"), 64);

    Run("hero.object:SetActive(false); assert(avtar:PlayAnimation('walk'))");
    hideFor(1);
    EXPECT_EQ(State(), "walk");
    hideFor(5);
    EXPECT_EQ(State(), "walk");
    // The looping walk starts over, unlike the jump.
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(Eval<int>("calls"), 4);

    // The callback removes itself and destroys its own character while that is being enabled; the
    // count must still be given back.
    Run("avtar.onEnable = function() avtar.onEnable = nil; hero.object:DestroyNow() end");
    hideFor(1);
    EXPECT_EQ(Avtar::GetAnimationCount("Wanderer"), 0);
}

TEST_F(AvtarTest, AStateThatTheControllerReachesByItselfGetsItsClip) {
    for (const std::string controller : {"Wanderer", "Abrupt"}) {
        Run("animator.controller = Resourcer.GetController('Roles/Controller/" + controller + "')");
        Run("avtar:SetAnimation(animator, 'Wanderer', 'dir'); avtar:PlayAnimation('jump')");
        // 64 frames are the jump's 2 seconds, so the controller has just gone over to walk: its
        // start time is the present and its progress 0.
        RunFrames(64);
        EXPECT_EQ(Eval<std::string>("avtar:GetDebugInfo()"),
                  Format("name:walk, actLen:0.7 actLoop:True, starTime:{0} type:Wanderer dir:dir\n"
                         "animator: Wanderer 1\n\tstate: walk weight:1\n",
                         Eval<float>("Clock.time")));
        EXPECT_EQ(Progress(), 0);
    }
}

TEST_F(AvtarTest, ABoxColliderIsFittedOnceToAnActiveRendererThatHasASize) {
    Run(R"(assert(not Avtar.InitBoxCollider(SceneObject('Empty'):AddComponent('SkinnedMeshRenderer')))
           local renderer = hero.object:GetComponent('SkinnedMeshRenderer')
           hero.object:SetActive(false); assert(not Avtar.InitBoxCollider(renderer)); hero.object:SetActive(true)
           assert(Avtar.InitBoxCollider(renderer) and Avtar.InitBoxCollider(renderer)))");
    const std::vector<BoxCollider*> boxes = RendererOf("hero")->Owner().GetAll<BoxCollider>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_NEAR(boxes[0]->LocalBounds().Min().y, 0, 0.02);
    EXPECT_NEAR(boxes[0]->LocalBounds().Max().y, 1.8, 0.1);
}

TEST_F(AvtarTest, AHundredSwapsLeaveNothingBehind) {
    const auto swapAndCount = [] {
        Run("hero:Swap('head'); hero:Swap('head'); collectgarbage()");
        RunFrames();
        int count = 0;
        Object::ForEachLive([&](const Object& /*object*/) { ++count; });
        return count;
    };
    // The first round sets the baseline, as it may load things that stay. Two swaps in each of 50
    // rounds make the hundred. Each round collects Lua's garbage and runs a frame, so that objects
    // on their way out are not counted.
    const int first = swapAndCount();
    for (int i = 0; i < 48; ++i) swapAndCount();
    EXPECT_EQ(swapAndCount(), first);
}

TEST_F(AvtarTest, CallsOutOfOrderAreErrors) {
    Run("bare = SceneObject('Bare'):AddComponent('Avtar'); bare:Generate(); bare:SetBoneQuality(1); "
        "bare:GetDebugInfo()");
    EXPECT_THAT(ErrorOf("bare:PlayAnimation('walk')"), HasSubstr("no animator"));
    EXPECT_THAT(ErrorOf("bare:ChangeSkinnedMesh('head', Prefab('Cap'), true)"), HasSubstr("no skeleton"));
}

}  // namespace
}  // namespace orvane::test
