/*
 * Tests a set of small UI components, each in a test of its own: dragging, centring, click sounds,
 * the draw order of effects, sprite places, blurred snapshots and spread children, and besides
 * them the clip shape of a circle. Most scenes are built from boxes or quads in C++, then moved on
 * by gestures or by frames. Callbacks are Lua functions that write globals, which the C++ side
 * reads back with Eval.
 */
#include "render/ImageEffects.h"
#include "support/Gestures.h"
#include "support/SampleAssets.h"
#include "support/WidgetTest.h"
#include "ui/ClipConfig.h"
#include "ui/components/EffectUIDepth.h"
#include "ui/components/InputReporters.h"
#include "ui/components/UIBlurMBCreate.h"
#include "ui/components/UISpriteTexcoordRate.h"
#include "ui/components/sortChild.h"

namespace orvane::test {
namespace {

using namespace engine;

using SmallComponentsTest = WidgetTest;

TEST_F(SmallComponentsTest, ADraggedCopyReportsThroughTheCallbacksOfItsSource) {
    const Ref<UIDragDropListener> item = AddBox("Gem", {-60, 0}, {30, 30})->Owner().Add<UIDragDropListener>();
    item->cloneOnDrag = true;
    AddBox("Socket", {60, 0}, {30, 30});
    SetGlobal("item", item);
    // The callbacks are set on the source alone, yet the names they hear end in (Clone), so the
    // copy must report through them.
    Run(R"(
        heard = {}
        item.onDragStart = function(object) carried = object; table.insert(heard, object.name) end
        item.onDragDrop = function(surface) table.insert(heard, surface and surface.name or "nothing") end
    )");
    RunFrames();

    Drag(At(-60, 0), At(60, 0));
    // This drag ends where nothing lies, so the surface is nil and the list gets "nothing".
    Drag(At(-60, 0), At(0, 70));
    RunFrames();

    EXPECT_THAT(Eval<std::vector<std::string>>("heard"), ElementsAre("Gem(Clone)", "Socket", "Gem(Clone)", "nothing"));
    EXPECT_FALSE(Eval<bool>("Object.IsAlive(carried)"));
    // The copy did the travelling and is gone; the source has not moved.
    EXPECT_EQ(item->Owner().LocalPosition(), Vector3(-60, 0, 0));
}

TEST_F(SmallComponentsTest, TheCentredChildIsReportedByName) {
    const Ref<ScrollView> view = AddScrollView({100, 50}, Movement::Horizontal);
    AddObject("First", {10, 0}, &view->Owner());
    AddObject("Second", {70, 0}, &view->Owner());
    SetGlobal("centring", view->Owner().Add<MyUICenterOnChild>());
    Run("centring.onFinishedHandler = MyUICenterOnChild.OnFinishedCallback(function(name) centred = name end)");
    // Centring takes some frames, so the test waits for the report instead of counting them.
    EXPECT_TRUE(RunUntil([] { return Eval<bool>("centred == 'First'"); }));

    // With First in the middle, Second lies 60 to its right. A drag of 80 to the left brings
    // Second to about 20 from the middle and First to 80, so Second wins.
    Drag(At(40, 0), At(-40, 0));
    EXPECT_TRUE(RunUntil([] { return Eval<bool>("centred == 'Second'"); }));
}

TEST_F(SmallComponentsTest, AClickAsksTheScriptsForItsSound) {
    // The component looks up this global table on a click and passes just the name of the sound.
    Run("GameSoundMgr = {PlayUISound = function(name) played = name end}");
    AddBox("Button", {}, {30, 30})->Owner().Add<UIOnclickSound>()->soundName = "tick";
    Tap(At(0, 0));
    EXPECT_EQ(Eval<std::string>("played"), "tick");
}

TEST_F(SmallComponentsTest, AnAnchoredEffectFollowsItsWidgetEveryThirtyFrames) {
    const Ref<Panel> panel = AddClippingPanel("Panel", {100, 100});
    panel->fixedRenderQueue = 3005;
    const Ref<MeshRenderer> effect = AddQuad({0, 0, 1, 1}, 0, Paint(kRed));
    effect->Owner().SetParent(&AddBox("Icon", {}, {30, 30}, kWhite, &panel->Owner())->Owner());
    const auto queueAfter = [&](int frames) {
        RunFrames(frames);
        return effect->SharedMaterial()->RenderQueue();
    };
    RunFrames();

    EffectUIDepthAnchor::AddAnchor(effect->Owner(), 2);
    // The queue is the panel's 3005 plus the offset 2 given to the anchor.
    EXPECT_EQ(queueAfter(1), 3007);
    panel->fixedRenderQueue = 3050;
    // The new panel queue goes unnoticed for 29 frames and arrives with the thirtieth, as 3050 +
    // 2.
    EXPECT_EQ(queueAfter(29), 3007);
    EXPECT_EQ(queueAfter(1), 3052);

    // The anchor stays on the object but has only just refreshed, so it does not overwrite these
    // fixed values in the next frame.
    effect->Owner().Add<EffectUIDepth>();
    EXPECT_EQ(queueAfter(1), 9999);
    EXPECT_EQ(effect->sortingOrder, 999);
}

TEST_F(SmallComponentsTest, ASpritesPlaceReachesTheMaterialOfItsAtlas) {
    atlas_ =
        MakeAsset<Atlas>(MakeAsset<Texture>(Image(1024, 512)), std::vector<AtlasSprite>{{"white", {10, 20, 100, 25}}});
    AddBox("Icon", {}, {30, 30})->Owner().Add<UISpriteTexcoordRate>();
    RunFrames();

    const Material& material = *atlas_->SharedMaterial();
    EXPECT_EQ(material.GetFloat("_WidthRate"), 100.0F / 1024);
    EXPECT_EQ(material.GetFloat("_HeightRate"), 25.0F / 512);
    EXPECT_EQ(material.GetFloat("_XOffset"), 10.0F / 1024);
    // The atlas counts from the top and the shader from the bottom: 512 - 20 - 25 = 467. Sizes
    // that are powers of two keep these divisions exact, which is why they can be compared without
    // a tolerance.
    EXPECT_EQ(material.GetFloat("_YOffset"), 467.0F / 512);
}

TEST_F(SmallComponentsTest, TheSnapshotIsBlurredLacksTheGroundLayerAndLeavesTheCameraAsItWas) {
    const Ref<Camera> camera = AddFlatCamera();
    camera->Owner().SetTag("MainCamera");
    AddQuad({100, -100, 400, 400}, 0, Paint(kGreen));
    // This quad reaches further left than the green one. If its layer were drawn into the
    // snapshot, the pixel expected to be black below would be red.
    AddQuad({-100, -100, 400, 400}, -1, Paint(kRed))->Owner().SetLayer(*LayerNamed("Phy"));
    const Ref<UIBlurMBCreate> snapshot = AddObject("Backdrop")->Add<UIBlurMBCreate>();
    snapshot->_effect = camera->Owner().Add<BlurEffect>();
    snapshot->_effect->shader = SampleAsset("Shader/Blur.shader").As<Shader>();
    SetGlobal("snapshot", snapshot);

    // The callback runs before Create returns, since the assert follows in the same snippet.
    Run("snapshot:Create(function(texture) taken = texture end) assert(taken == snapshot.Texture)");

    const Ref<RenderTexture> picture = snapshot->Texture();
    EXPECT_THAT(picture->PixelAt(140, 90), IsColor(kBlack));
    // The edge of the green quad lies between this pixel and the next one checked, and the blur
    // turns it into a ramp of about a quarter and three quarters.
    EXPECT_THAT(picture->PixelAt(173, 90), IsColor({0, 0.25F, 0}, 0.15F));
    EXPECT_THAT(picture->PixelAt(186, 90), IsColor({0, 0.75F, 0}, 0.15F));
    EXPECT_THAT(picture->PixelAt(220, 90), IsColor(kGreen));
    // Taking the snapshot changes the mask, the target and the effect of the camera for a moment;
    // all three must be put back.
    EXPECT_EQ(camera->cullingMask, kAllLayers);
    EXPECT_FALSE(camera->targetTexture || snapshot->_effect->IsEnabled());
    // Destroying the component returns the borrowed texture; the reference held here lets that be
    // checked afterwards.
    snapshot->DestroyNow();
    EXPECT_FALSE(picture->IsBorrowed());
}

TEST_F(SmallComponentsTest, ChildrenAreSpreadInRowsOfAtLeastOne) {
    const Ref<sortChild> tool = AddObject("Shelf")->Add<sortChild>();
    for (int count = 0; count < 11; ++count) AddObject("Child", {}, &tool->Owner());
    const std::vector<SceneObject*>& children = tool->Owner().Children();
    RunFrames();
    // Ten children fill a row, with steps of 2 that start at 2: number 9 lies at x = 2 * 10 and z
    // = 2, and number 10 begins the second row at z = 4.
    EXPECT_EQ(children[9]->LocalPosition(), Vector3(20, 0, 2));
    EXPECT_EQ(children[10]->LocalPosition(), Vector3(2, 0, 4));

    // A row of 0 counts as 1, so number 10 stands alone in the eleventh row, at z = 2 * 11 = 22.
    tool->row = 0;
    RunFrames();
    EXPECT_EQ(children[10]->LocalPosition(), Vector3(2, 0, 22));
}

TEST(ClipConfigTest, TheCircleRunsClockwiseFromItsTop) {
    EXPECT_EQ(ClipConfig::CIRCLE_CLIP_NODES()[0], Vector2(0.5F, 1));
    // Sixteen nodes make a quarter turn from the top to the right. The sine and cosine are not
    // exact, hence the distance.
    EXPECT_LT(glm::distance(ClipConfig::CIRCLE_CLIP_NODES()[16], Vector2(1, 0.5F)), 1e-6F);
}

}  // namespace
}  // namespace orvane::test
