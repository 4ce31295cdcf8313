/*
 * Checks two masks that dim all but chosen targets and let only those take input, one for widgets
 * and one for objects in the world. Scripts switch a mask on and off by its static functions, and
 * the tests then compare pixels and taps. Both masks change state that they must give back: the
 * camera's event mask, and the depth or layer of the targets. Much of the checking therefore
 * concerns the order of calls, such as a second apply without a stop, or a stop and an apply
 * within one frame.
 */
#include "app/Engine.h"
#include "assets/Resourcer.h"
#include "engine/core/Files.h"
#include "render/guide/GuideMaskEffect.h"
#include "render/guide/RenderTextureMgr.h"
#include "support/Gestures.h"
#include "support/Package.h"
#include "support/SampleAssets.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

constexpr Color kDimRed{0.5F, 0, 0};
constexpr Color kDimGreen{0, 0.5F, 0};

/// A red button on the left and a green one on the right, which share a draw call.
class GuideMaskEffectTest : public WidgetTest {
protected:
    GuideMaskEffectTest() {
        SetGlobal("red", &AddBox("red", {-50, 0}, {40, 40}, kRed)->Owner());
        SetGlobal("green", &AddBox("green", {50, 0}, {40, 40}, kGreen)->Owner());
        Run(R"(for _, button in ipairs{red, green} do
                   Util.AddClick(button, function() clicked = clicked .. button.name end)
               end)");
    }

    /// Taps both buttons, and expects their colours and the names of those that took the click.
    void ExpectButtons(Color left, Color right, std::string_view clicked) {
        // The click handlers append to this text, so it is emptied for each round. Left is tapped
        // before right, which is why two clicks read as "redgreen".
        Run("clicked = ''");
        RunFrames();
        EXPECT_THAT(ColorAt(-50, 0), IsColor(left));
        EXPECT_THAT(ColorAt(50, 0), IsColor(right));
        Tap(At(-50, 0));
        Tap(At(50, 0));
        EXPECT_EQ(Eval<std::string>("clicked"), clicked);
    }
};

TEST_F(GuideMaskEffectTest, OnlyTheTargetsStayBrightAndTakeClicks) {
    // A mask other than the default shows at the end whether the camera's own one came back.
    input_->eventMask = MaskOf(Root().Layer());
    // A stop with no mask on must do no harm, and entries that are no object, are destroyed or
    // appear twice must not spoil the rest of the list.
    Run(R"(local gone = SceneObject("Gone")
           gone:DestroyNow()
           GuideMaskEffect.StopGuideMaskEffect()
           GuideMaskEffect.ApplyGuideMaskEffect({"text", red, gone, red}, true))");
    ExpectButtons(kRed, kDimGreen, "red");

    // This follows without a stop, so the new mask has to release red before it takes green.
    Run("GuideMaskEffect.ApplyGuideMaskEffect({green}, true)");
    ExpectButtons(kDimRed, kGreen, "green");

    // With false nothing is dimmed, yet green still takes no clicks.
    Run("GuideMaskEffect.ApplyGuideMaskEffect({red}, false)");
    ExpectButtons(kRed, kGreen, "red");

    // Red now stops the mask from within its own click, so the tap on green that follows in the
    // same round gets through.
    Run("Util.AddClick(red, GuideMaskEffect.StopGuideMaskEffect)");
    ExpectButtons(kRed, kGreen, "redgreen");
    EXPECT_EQ(input_->eventMask, MaskOf(Root().Layer()));
}

TEST_F(GuideMaskEffectTest, ItComesBackWithTheInterfaceCamera) {
    Run("GuideMaskEffect.ApplyGuideMaskEffect({red}, true)");
    Root().SetActive(false);
    RunFrames();
    Root().SetActive(true);
    ExpectButtons(kRed, kDimGreen, "red");
}

TEST_F(GuideMaskEffectTest, ATargetWithinAnotherGoesBackToItsDepth) {
    // Green is a target and also the child of one, so whatever moves red carries green along.
    // Undoing the mask has to allow for that, whichever of the two comes first in the list.
    Run("green.parent = red GuideMaskEffect.ApplyGuideMaskEffect({green, red}, true)");
    ExpectButtons(kRed, kGreen, "redgreen");
    Run("GuideMaskEffect.StopGuideMaskEffect()");
    ExpectButtons(kRed, kGreen, "redgreen");
}

TEST_F(GuideMaskEffectTest, ATargetThatWasHiddenMeanwhileStaysHidden) {
    // Red is hidden by the script while the mask holds it. Stopping puts its depth back but must
    // not show it again.
    Run(R"(GuideMaskEffect.ApplyGuideMaskEffect({red}, true)
           red:SetActive(false)
           GuideMaskEffect.StopGuideMaskEffect())");
    const auto red = Eval<Ref<SceneObject>>("red");
    EXPECT_FALSE(red->IsActiveSelf());
    EXPECT_EQ(red->Position().z, 0);
}

TEST_F(GuideMaskEffectTest, NothingPilesUp) {
    ExpectNothingPilesUp([] {
        Run("GuideMaskEffect.ApplyGuideMaskEffect({red}, true)");
        RunFrames();
        Run("GuideMaskEffect.StopGuideMaskEffect()");
        RunFrames();
    });
}

/// A green target across the middle of a small screen, whose right half lies behind a red wall.
class GuideSceneMaskEffectTest : public WidgetTest {
protected:
    GuideSceneMaskEffectTest() : WidgetTest(64, 64) {
        FileMap shaders;
        for (const char* file : {"Shader/DepthOnly.shader", "Shader/MaskWithCutoutTex.shader"}) {
            shaders[file] = ReadFile(SampleContentFolder() / file);
        }
        MakePackage(App(), shaders);
        AssetMgr::useUpdate = true;
        SceneObject::Create("Shell")->Add<Engine>();
        Run("Resourcer.GetAsset('Shader/Shader') Resourcer.WarmupShader()");
        RunFrames(3);

        // The interface camera draws after the world's and clears only depth, so the world stays
        // visible beneath it.
        camera_->clearMode = ClearMode::Depth;
        camera_->depth = 1;
        world_->Owner().SetTag("MainCamera");
        world_->cullingMask = MaskOf(0);
        world_->backgroundColor = kBlue;
        // The wall covers x from 32 to 64 at depth 0, the target x from 16 to 48 at depth 5. Seen
        // from in front, the wall hides the target between 32 and 48.
        SetGlobal("wall", &AddQuad({32, 0, 32, 64}, 0, Paint(kRed))->Owner());
        SetGlobal("target", &AddQuad({16, 16, 32, 32}, 5, Paint(kGreen))->Owner());
    }

    static constexpr std::string_view kApply = "GuideSceneMaskEffect.ApplyGuideSceneMaskEffect(target, true)";
    static constexpr std::string_view kStop = "GuideSceneMaskEffect.StopGuideSceneMaskEffect()";

    Ref<Camera> world_ = AddFlatCamera();
    Ref<RenderTextureMgr> textures_ = SceneObject::Create("Textures")->Add<RenderTextureMgr>();
};

TEST_F(GuideSceneMaskEffectTest, TheTargetStaysBrightExceptBehindAWall) {
    Run(kApply);
    RunFrames();
    EXPECT_THAT(PixelAt(24, 32), IsColor(kGreen));
    // Where the wall hides the target, the wall itself shows, dimmed to a fifth like the
    // background.
    EXPECT_THAT(PixelAt(40, 32), IsColor({0.2F, 0, 0}));
    EXPECT_THAT(PixelAt(8, 32), IsColor({0, 0, 0.2F}));

    // Stop and apply share a frame here, so the old mask is still alive when the new one starts.
    // Its late end must not undo the new one.
    Run(kStop);
    Run(kApply);
    RunFrames(2);
    EXPECT_THAT(PixelAt(24, 32), IsColor(kGreen));

    Run(kStop);
    RunFrames(2);
    EXPECT_THAT(PixelAt(40, 32), IsColor(kRed));
    EXPECT_EQ(Eval<int>("target.layer"), 0);
    // Layer 22 stays in the culling mask after a stop, whereas the event mask goes back to what it
    // was.
    EXPECT_EQ(world_->cullingMask, MaskOf(0) | MaskOf(22));
    EXPECT_EQ(world_->eventMask, kAllLayers);
}

TEST_F(GuideSceneMaskEffectTest, WhileItIsOnOnlyTheTargetTakesTaps) {
    world_->Owner().Add<InputCamera>();
    // The order of the taps decides the recorded text, so it does not matter in which order pairs
    // visits the two objects.
    Run(R"(for name, object in pairs{wall = wall, target = target} do
               object:AddComponent("BoxCollider")
               Util.AddClick(object, function() clicked = clicked .. name .. " " end)
           end)");
    // The wall alone, then the target where the wall does not cover it.
    const auto tapped = [] {
        Run("clicked = ''");
        Tap(Vector2(56, 8));
        Tap(Vector2(24, 32));
        return Eval<std::string>("clicked");
    };
    EXPECT_EQ(tapped(), "wall target ");

    Run(kApply);
    EXPECT_EQ(tapped(), "target ");
    Run(kStop);
    Run(kApply);
    EXPECT_EQ(tapped(), "target ");

    Run(kStop);
    EXPECT_EQ(tapped(), "wall target ");
}

// Each sequence starts with no mask on and a mask of the script's own on the camera, and ends with no mask on. A
// stopped mask goes at the end of its frame, so within a frame the stopped ones and a new one live side by side.
TEST_F(GuideSceneMaskEffectTest, WithNoMaskLeftTheCameraHasItsEventMaskBackWhateverTheOrder) {
    // Each sequence gets an event mask of its own, 2 ^ index + 1, so 3 for the first and 513 for
    // the ninth. None equals the mask's own layer bit or that of another sequence, so a value left
    // over from an earlier one is noticed. While a mask is on, the check runs after each step; the
    // final check waits three frames for stopped masks to go.
    Run(R"(local displayLayer = 2 ^ 22
           local steps = {
               apply = function() GuideSceneMaskEffect.ApplyGuideSceneMaskEffect(target, true) on = true end,
               stop = function() GuideSceneMaskEffect.StopGuideSceneMaskEffect() on = false end,
               frame = function() coroutine.waitFrames() end,
           }
           local sequences = {
               "apply stop",
               "stop apply frame stop stop",
               "apply apply frame apply stop",
               "apply stop apply stop",
               "apply frame frame stop apply stop",
               "apply stop apply frame stop",
               "apply stop apply stop apply frame stop",
               "apply frame stop apply frame stop apply frame stop",
               "apply frame stop frame apply stop frame apply frame stop",
           }
           problems, done = {}, false
           coroutine.start(function()
               for index, sequence in ipairs(sequences) do
                   local before = 2 ^ index + 1
                   Camera.main.eventMask = before
                   for step in sequence:gmatch("%a+") do
                       steps[step]()
                       if on and Camera.main.eventMask ~= displayLayer then
                           problems[#problems + 1] = sequence .. ": on with " .. Camera.main.eventMask
                       end
                   end
                   coroutine.waitFrames(3)
                   if Camera.main.eventMask ~= before then
                       problems[#problems + 1] = sequence .. ": " .. Camera.main.eventMask .. " after, not " .. before
                   end
               end
               done = true
           end))");
    // The sequences run over many frames in a coroutine, so the list of problems is complete only
    // once it has set done.
    ASSERT_TRUE(RunUntil([] { return Eval<bool>("done"); }));
    EXPECT_EQ(Eval<std::string>("table.concat(problems, '\\n')"), "");
}

TEST_F(GuideSceneMaskEffectTest, NothingPilesUpAndItsTextureNeedsAnOwner) {
    ExpectNothingPilesUp([] {
        Run(kApply);
        RunFrames();
        Run(kStop);
        RunFrames();
    });

    const Ref<RenderTexture> texture = textures_->CreateScreenBlurRT();
    // The texture is half the screen's 64 x 64 in each direction. It belongs to the manager and
    // goes with it.
    EXPECT_EQ(texture->Size(), Vector2(32, 32));
    textures_->DestroyNow();
    EXPECT_FALSE(texture);
    EXPECT_THAT(ErrorOf(kApply), HasSubstr("needs a RenderTextureMgr"));
}

}  // namespace
}  // namespace orvane::test
