/*
 * Checks cameras by reading back pixels of rendered frames, or by their arithmetic alone where no
 * display is needed. The pixel tests share a flat camera for which one world unit is one pixel,
 * with y counted from the bottom, so the rectangle given to a quad is also the area it should
 * cover. The number after it is the quad's depth, larger being farther away. Components with
 * replaceable callbacks let a test act in the middle of a render.
 */
#include "engine/core/frame/Screen.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Statistics.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/Lighting.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

constexpr Rect kEverywhere{0, 0, 64, 64};

struct Hooks : Component, AfterRenderHandler, BeforeDrawHandler, VisibilityHandler {
    void OnAfterRender(Camera& /*camera*/) override { afterRender(); }
    void OnBeforeDraw(Camera& /*camera*/) override { beforeDraw(); }
    void OnVisibility(bool visible) override { changes.push_back(visible); }

    // Calling an empty std::function throws, so callbacks that a test leaves alone do nothing
    // instead.
    std::function<void()> afterRender = [] {};
    std::function<void()> beforeDraw = [] {};
    std::vector<bool> changes;
};

struct ThroughMaterial : Component, ImageEffect {
    void OnImage(RenderTexture& source, RenderTexture& destination) override {
        Drawing::Copy(source, destination, *material);
    }

    Ref<Material> material;
};

class CameraPixels : public PixelTest {
protected:
    Ref<Camera> camera_ = AddFlatCamera();
};

TEST_F(CameraPixels, OpaqueSurfacesHideByDepthAndShowOnlyTheirFronts) {
    AddQuad({0, 0, 32, 16}, 0, Paint(kRed));
    AddQuad({16, 0, 32, 16}, 5, Paint(kGreen));
    // Turned half round, it shows its back and is culled until culling is inverted.
    AddQuad({0, 32, 16, 16}, 0, Paint(kBlue))->Owner().Rotate({0, 180, 0});
    // The negative width runs from x = 48 back to 32. Mirroring reverses the winding of the
    // triangles, so culling has to allow for it.
    AddQuad({48, 32, -16, 16}, 0, Paint(kBlue));
    RunFrames();

    EXPECT_EQ(CountPixels(IsColor(kRed)), 32 * 16);
    EXPECT_THAT(PixelAt(24, 8), IsColor(kRed));
    EXPECT_THAT(PixelAt(40, 8), IsColor(kGreen));
    EXPECT_THAT(PixelAt(8, 40), IsColor(kBlack));
    EXPECT_THAT(PixelAt(40, 40), IsColor(kBlue)) << "a mirrored object keeps its front";

    Drawing::SetCullingInverted(true);
    RunFrames();
    EXPECT_THAT(PixelAt(8, 40), IsColor(kBlue));
    EXPECT_EQ(CountPixels(IsColor(kRed)), 0);
}

TEST_F(CameraPixels, TransparentSurfacesGoBySortingOrderThenQueueThenDistance) {
    const Ref<MeshRenderer> near = AddQuad(kEverywhere, 0, Paint(kRed, "Transparent"));
    const Ref<MeshRenderer> far = AddQuad(kEverywhere, 5, Paint(kGreen, "Transparent"));
    RunFrames();
    EXPECT_THAT(PixelAt(1, 1), IsColor(kRed));

    far->SharedMaterial()->SetRenderQueue(kTransparentQueue + 1);
    RunFrames();
    EXPECT_THAT(PixelAt(1, 1), IsColor(kGreen));

    near->sortingOrder = 1;
    near->SharedMaterial()->SetMainColor({1, 0, 0, 0.25F});
    // The red at a quarter leaves 0.75 of the green. Additive blue at half alpha then adds 0.5,
    // which shows that it is drawn after the red: before it, only 0.375 would remain. The mesh
    // lasts one frame, so the next picture has no blue.
    Drawing::MeshThisFrame(*Mesh::Quad(), Compose({}, {}, Vector3(8)), *Paint({0, 0, 1, 0.5F}, "Additive"), 0, 2);
    RunFrames();
    EXPECT_THAT(PixelAt(1, 1), IsColor({0.25F, 0.75F, 0.5F, 1}));
    RunFrames();
    EXPECT_THAT(PixelAt(1, 1), IsColor({0.25F, 0.75F, 0, 1}));
}

TEST_F(CameraPixels, CamerasStackByDepthWithinTheirViewportsAndMasks) {
    AddQuad(kEverywhere, 0, Paint(kRed));
    AddQuad({0, 0, 64, 32}, 5, Paint(kGreen))->Owner().SetLayer(5);
    const Ref<Camera> overlay = AddFlatCamera();
    overlay->cullingMask = MaskOf(5);
    overlay->viewport = {0.5F, 0, 0.5F, 1};
    overlay->backgroundColor = kBlue;

    // The green lies behind the red, so the overlay shows it only where depth was cleared. With
    // Nothing, the nearer depth of the red still hides it. At depth -1 the overlay goes first and
    // the main camera draws over its half.
    const struct {
        ClearMode mode;
        float depth;
        Color bottomRight;
        Color topRight;
    } cases[] = {{ClearMode::SolidColor, 1, kGreen, kBlue},
                 {ClearMode::Depth, 1, kGreen, kRed},
                 {ClearMode::Nothing, 1, kRed, kRed},
                 {ClearMode::SolidColor, -1, kRed, kRed}};
    for (const auto& [mode, depth, bottomRight, topRight] : cases) {
        overlay->clearMode = mode;
        overlay->depth = depth;
        RunFrames();
        // Column 31 is the last one left of the overlay's viewport, so no clear may touch it.
        EXPECT_THAT(PixelAt(31, 8), IsColor(kRed));
        EXPECT_THAT(PixelAt(32, 8), IsColor(bottomRight)) << NameOf(mode);
        EXPECT_THAT(PixelAt(32, 56), IsColor(topRight)) << NameOf(mode);
    }
}

TEST_F(CameraPixels, ATargetTextureIsSmoothedAndCanBeShownUpright) {
    const Ref<RenderTexture> target = MakeAsset<RenderTexture>(TargetFormat{64, 64, 24, ColorFormat::Rgba8, 2});
    const Ref<Camera> side = AddFlatCamera();
    // Disabled, it takes no part in the frames and draws only when Render is called.
    side->SetEnabled(false);
    side->targetTexture = target;
    side->cullingMask = MaskOf(7);
    AddQuad({0, 0, 20.5F, 16}, 0, Paint(kRed))->Owner().SetLayer(7);
    side->Render();
    // The quad ends in the middle of column 20. A tolerance of 0.26 refuses both black and full
    // red, so the edge has to be blended.
    EXPECT_THAT(target->PixelAt(20, 8), IsColor({0.5F, 0, 0, 1}, 0.26F));

    // Keeps the main camera from seeing the quad on layer 7 directly, so the red below can come
    // only from the texture. A flipped texture would show it at the top.
    camera_->cullingMask = MaskOf(0);
    AddQuad(kEverywhere, 0, Paint(kWhite))->SharedMaterial()->SetMainTexture(target.Get());
    RunFrames();
    EXPECT_THAT(PixelAt(8, 8), IsColor(kRed));
    EXPECT_THAT(PixelAt(8, 56), IsColor(kBlack));
}

TEST_F(CameraPixels, AReplacementShaderDrawsOnlySurfacesWithItsTag) {
    camera_->SetEnabled(false);
    AddQuad({0, 0, 32, 64}, 0, Paint(kRed));
    AddQuad({32, 0, 32, 64}, 0, Paint(kRed, "Transparent"));
    // Gives back the colour with red and green swapped, so a red surface turns green. As the
    // shader's own default has no colour, green also shows that the value came from the material
    // of the surface.
    const Ref<Shader> swap = Shader::FromSource(R"({"name": "Swap", "tags": {"RenderType": "Opaque"},
        "properties": {"_Color": [0, 0, 0, 0]}, "passes": [{"fragment": "Shade"}]}
---
vec4 Shade() { return _Color.grba; })");

    camera_->RenderWithShader(*swap, "RenderType");
    EXPECT_THAT(PixelAt(8, 8), IsColor(kGreen));
    EXPECT_THAT(PixelAt(40, 8), IsColor(kBlack));
    camera_->RenderWithShader(*swap, "");
    EXPECT_THAT(PixelAt(40, 8), IsColor(kGreen));
}

TEST_F(CameraPixels, ImageEffectsFollowTheAfterRenderStepAndOneThatFailsIsPassedOver) {
    camera_->viewport = {0.5F, 0, 0.5F, 1};
    const Ref<Material> white = Paint(kWhite);
    camera_->Owner().Add<ThroughMaterial>()->material = Paint({0.5F, 1, 1, 1}, "Copy");
    // Left without a material, so its step fails. The picture must still reach the third effect,
    // with one error reported.
    camera_->Owner().Add<ThroughMaterial>();
    camera_->Owner().Add<ThroughMaterial>()->material = Paint({0.5F, 0.5F, 1, 1}, "Copy");
    // Added last, yet its yellow must be drawn before the effects run: red becomes 1 * 0.5 * 0.5 =
    // 0.25 and green 1 * 1 * 0.5 = 0.5. Drawn after them it would stay plain yellow.
    camera_->Owner().Add<Hooks>()->afterRender = [&] { Drawing::ScreenQuad(*white, 0, {1, 1, 0, 1}); };
    RunFrames();

    EXPECT_THAT(PixelAt(32, 8), IsColor({0.25F, 0.5F, 0, 1}));
    EXPECT_THAT(PixelAt(31, 8), IsColor(kBlack));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Material")));
    // Textures borrowed for the steps must be given back even though one step failed.
    EXPECT_EQ(GraphicsCounts::Live().borrowedTextures, 0);
}

TEST_F(CameraPixels, TheSkyLiesBehindEverythingWhileItsComponentIsEnabled) {
    const Ref<Skybox> skybox = camera_->Owner().Add<Skybox>();
    skybox->material = MakeAsset<Material>(Shader::BuiltIn("Sky"));
    skybox->material->SetColor("_TopColor", kBlue);
    AddQuad({0, 0, 8, 8}, 900, Paint(kRed));
    RunFrames();
    EXPECT_THAT(PixelAt(4, 4), IsColor(kRed));

    // Looks straight up, where the sky has its top colour.
    camera_->Owner().Rotate({-90, 0, 0});
    RunFrames();
    EXPECT_THAT(PixelAt(32, 32), IsColor(kBlue));
    skybox->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(PixelAt(32, 32), IsColor(kBlack));
}

TEST_F(CameraPixels, HandlersMayDestroyAnythingOrRenderAgain) {
    const Ref<MeshRenderer> first = AddQuad(kEverywhere, 5, Paint(kRed));
    const Ref<MeshRenderer> second = AddQuad(kEverywhere, 0, Paint(kGreen));
    // The red lies behind the green, so it shows only if the green is gone before it can be drawn.
    first->Owner().Add<Hooks>()->beforeDraw = [&] { second->Owner().DestroyNow(); };
    // Rendering again inside the camera's own render is refused with an error. The next hook then
    // destroys the camera while that render is still under way.
    camera_->Owner().Add<Hooks>()->afterRender = [&] { camera_->Render(); };
    camera_->Owner().Add<Hooks>()->afterRender = [&] { camera_->Owner().DestroyNow(); };
    RunFrames();

    EXPECT_THAT(PixelAt(8, 8), IsColor(kRed));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rendering already")));
}

TEST_F(CameraPixels, ABatchTakesOneCallAndItsMembersStayFree) {
    const Ref<SceneObject> root = SceneObject::Create("Scene");
    const Ref<Material> red = Paint(kRed);
    for (const float x : {0.0F, 16.0F, 32.0F, 48.0F}) AddQuad({x, 0, 8, 8}, 0, red)->Owner().SetParent(root.Get());
    MeshRenderer::Batch(*root);
    const auto callsOfAFrame = [] {
        // The counter is a running total, so a frame's calls are a difference.
        const std::int64_t before = DeviceWork::Total().drawCalls;
        RunFrames();
        return DeviceWork::Total().drawCalls - before;
    };
    EXPECT_EQ(callsOfAFrame(), 1);
    EXPECT_EQ(CountPixels(IsColor(kRed)), 4 * 64);

    // With one member hidden and another moved up by 32, the three visible ones take three calls
    // and show at their current places. The point (52, 36) is the middle of the moved one.
    root->Children()[1]->SetActive(false);
    root->Children()[3]->Translate({0, 32, 0});
    EXPECT_EQ(callsOfAFrame(), 3);
    EXPECT_EQ(CountPixels(IsColor(kRed)), 3 * 64);
    EXPECT_THAT(PixelAt(52, 36), IsColor(kRed));
}

class CameraWithoutDisplay : public EngineTest {
protected:
    Ref<Camera> camera_ = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(CameraWithoutDisplay, PointsGoToTheScreenAndBack) {
    // The viewport is 200 by 100 pixels and its middle is (300, 50). At a distance of 10, a view
    // of 90 degrees reaches 10 up and 20 sideways, so x = 300 + 10 / 20 * 100 = 350 and y = 50 + 5
    // / 10 * 50 = 75. An orthographic size of 10 gives the same reach, so both modes share the
    // numbers. The object's scale must not count.
    Screen::SetSize(400, 100);
    camera_->viewport = {0.5F, 0, 0.5F, 1};
    camera_->fieldOfView = 90;
    camera_->orthographicSize = 10;
    camera_->Owner().SetPosition({1, 2, 3});
    camera_->Owner().SetEulerAngles({0, 90, 0});
    camera_->Owner().SetLocalScale(Vector3(0.01F));
    const Vector3 world(11, 7, -7);  // 10 ahead, 5 up and 10 to the right

    for (const bool orthographic : {false, true}) {
        camera_->orthographic = orthographic;
        EXPECT_LT(glm::distance(camera_->WorldToScreen(world), {350, 75, 10}), 1e-3F);
        EXPECT_LT(glm::distance(camera_->ScreenToWorld({350, 75, 10}), world), 1e-3F);
        const Ray ray = camera_->ScreenRay({350, 75});
        // The camera looks along +x, so a ray that starts on the near plane begins at 1 +
        // nearClip.
        EXPECT_NEAR(ray.origin.x, 1 + camera_->nearClip, 1e-4F);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3F);
    }
}

TEST_F(CameraWithoutDisplay, TheFrustumMeetsOnlyBoxesThatReachIntoIt) {
    Screen::SetSize(100, 100);
    camera_->fieldOfView = 90;
    camera_->farClip = 50;
    // The side planes run at 45 degrees. A box of size 1 at x = 10.9, z = 10 has a corner at
    // (10.4, 10.5), just inside; at 11.1 that corner is (10.6, 10.5), outside. Likewise 50.4 - 0.5
    // lies before the far plane at 50 and 50.6 - 0.5 beyond it.
    const std::pair<Vector3, bool> cases[] = {{{0, 0, 10}, true},      {{0, 0, -2}, false},      {{10.9F, 0, 10}, true},
                                              {{11.1F, 0, 10}, false}, {{0, -11.1F, 10}, false}, {{0, 0, 50.4F}, true},
                                              {{0, 0, 50.6F}, false}};
    for (const auto& [center, met] : cases) {
        EXPECT_EQ(camera_->ViewFrustum().Meets({center, Vector3(1)}), met) << center.x << " " << center.z;
    }
}

TEST_F(CameraWithoutDisplay, RenderersHearWhenTheirVisibilityChanges) {
    const Ref<SceneObject> cube = SceneObject::Create("Cube");
    MeshRenderer::AddTo(*cube, Mesh::Cube(), nullptr);
    const Ref<Hooks> hooks = cube->Add<Hooks>();
    // A renderer starts out as unseen, so the first -5 reports nothing, and neither does the step
    // from 5 to 6. The deactivation below must report at once, without a frame.
    for (const float z : {-5.0F, 5.0F, 6.0F, -5.0F, 5.0F}) {
        cube->SetPosition({0, 0, z});
        RunFrames();
    }
    cube->SetActive(false);
    EXPECT_THAT(hooks->changes, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace orvane::test
