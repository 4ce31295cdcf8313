/*
 * Drives camera components by script and checks what they write: gestures into the config and the
 * saved preferences, a locked camera and its follower into positions, a registry into the active
 * state of its objects, and the framing of the picture into pixels. The rig tests share a tagged
 * camera in the script global eye, and globals such as zoom or walker carry over between the Run
 * calls of one test. LetterboxTest stands apart and renders at the size its parameter gives.
 */
#include "app/config/GameConfig.h"
#include "engine/core/Preferences.h"
#include "engine/graphics/cameras/Camera.h"
#include "scene/camera/AspectUtility.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using engine::Preferences;
using engine::SceneObject;

class CameraRigTest : public ScriptTest {
protected:
    CameraRigTest() {
        Run(R"(
            eye = SceneObject("Main Camera")
            eye.tag = "MainCamera"
            eye:AddComponent("Camera")
        )");
    }
};

TEST_F(CameraRigTest, GesturesStayWithinBoundsAndAreKeptUntilAReset) {
    const engine::Ref<GameConfig> config = SceneObject::Create("Root")->Add<GameConfig>();
    // told counts the calls made to this global function, so it has to exist before the first
    // gesture.
    Run("told = 0 function UpdateCameraConfig() told = told + 1 end zoom = eye:AddComponent('CameraZoom')");
    RunFrames();

    Run("zoom:UpdateZoom(10)");
    EXPECT_FLOAT_EQ(config->cameraDistance, 16.7F);
    EXPECT_FLOAT_EQ(config->cameraAngle, 32.7F);
    // A positive amount moves closer. 500 runs into the lower bounds, 11 and 32, and -500 below
    // into the upper ones, 17 and 38.
    Run("zoom:UpdateZoom(500)");
    EXPECT_EQ(Preferences::GetFloat("CAMERQ_ZOOM_DISTANCE"), 11);
    EXPECT_EQ(Preferences::GetFloat("CAMERQ_ZOOM_ANGLE"), 32);
    EXPECT_EQ(Eval<float>("Preferences.GetFloat(CameraZoom.CAMERQ_ZOOM_ANGLE, 0)"), 32);
    Run("zoom:UpdateZoom(-500)");
    EXPECT_EQ(config->cameraDistance, 17);
    EXPECT_EQ(config->cameraAngle, 38);

    // A rotation call passes a position, not a step, and the first one after the start or after
    // Clear only marks where the gesture begins. So 300 and 9000 turn nothing; only the way from
    // 300 to 350 does.
    Run("zoom:UpdateRotation(300) zoom:UpdateRotation(350) zoom:Clear() zoom:UpdateRotation(9000)");
    EXPECT_THAT(ErrorOf("zoom:UpdateRotation(0 / 0)"), HasSubstr("not finite"));
    EXPECT_EQ(Preferences::GetFloat("CAMERQ_ZOOM_ANGLE_Y"), -35);
    // Three zooms and one turn: neither the starting positions nor the refused NaN are reported.
    EXPECT_EQ(Eval<int>("told"), 4);

    Run("eye:AddComponent('Scene'):CameraResetDefault() Scene.EnableCameraOpreate(false) assert(not zoom.enabled)");
    EXPECT_EQ(config->cameraLensRotation, -45);
    // 18 lies above the 17 that zooming can reach, so the default is not held to the gesture's
    // bounds.
    EXPECT_EQ(Preferences::GetFloat("CAMERQ_ZOOM_DISTANCE"), 18);
}

TEST_F(CameraRigTest, TheCameraAndItsFollowerKeepUpWithinTheFrame) {
    Run(R"(
        local lock, hero = eye:AddComponent("LockTargetCamera"), SceneObject("Hero")
        lock.target, lock.cameraAngle, lock.cameraLensRotation, lock.cameraLensRotationAdd = hero, 30, 80, 10
        SceneObject("Rain"):AddComponent("FollowCamera")
        Looper.OnFrame(function() hero.position = Vector3(0, 0, Clock.frame) end)
    )");
    RunFrames(3);
    // The hero's z is the frame number, so a camera or follower one frame late would leave Rain at
    // 2. The two rotations add up to 90, which puts the horizontal offset on x alone: 12.1244 is
    // 14 times the cosine of 30 degrees.
    EXPECT_LT(glm::distance(SceneObject::Find("Rain")->Position(), {-12.1244F, 8, 3}), 1e-3F);
}

TEST_F(CameraRigTest, ObjectsSwitchAsTheCameraTurnsAndAsTheyMove) {
    Run(R"(
        local function At(name, z) local object = SceneObject(name) object.position = Vector3(0, 0, z) return object end
        ahead, behind, walker = At("Tree", 10), At("Tree", -10), At("Wolf", -10)
        function Shown() CameraActiveMgr.UpdateAll() return {ahead.active, behind.active, walker.active} end
        CameraActiveMgr.AddActives({ahead, behind}, 1, false)
        CameraActiveMgr.AddActive(walker, 2, true)
    )");
    const auto shownAfter = [](std::string_view source) {
        Run(source);
        return Eval<std::vector<bool>>("Shown()");
    };
    EXPECT_THAT(ErrorOf("Shown()"), HasSubstr("no camera is set"));
    EXPECT_THAT(shownAfter("CameraActiveMgr.InitScene()"), ElementsAre(true, false, false));
    // walker was registered with true and is judged by where it stands now. behind was registered
    // with false and is still judged by its place at that time, z = -10.
    EXPECT_THAT(shownAfter("walker.position = ahead.position behind.position = ahead.position"),
                ElementsAre(true, false, true));
    // Facing the other way, the camera shows behind by its old place, while walker has really
    // moved to z = 10 and drops out.
    EXPECT_THAT(shownAfter("eye.eulerAngles = Vector3(0, 180, 0)"), ElementsAre(false, true, false));
    EXPECT_THAT(shownAfter("CameraActiveMgr.EnableType(1, false)"), ElementsAre(false, false, false));

    // Duplicates are told by object, not by name: walker is refused, yet both trees got in. Those
    // three fill the registry, so eye is turned away.
    Run("CameraActiveMgr.AddActive(walker, 2, true) CameraActiveMgr.maxActive = 3 CameraActiveMgr.AddActive(eye, 0, "
        "false)");
    EXPECT_THAT(TakeErrors(), ElementsAre("AddActive Exists, go=Wolf", "AddActive max,outprintGos=Tree-2,Wolf-1,"));
    Run("walker:DestroyNow() CameraActiveMgr.Update(2) CameraActiveMgr.AddActive(eye, 0, false)");
}

TEST_F(CameraRigTest, AFullRegistryNamesItsObjectsInTheOrderFirstRegistered) {
    Run(R"(
        CameraActiveMgr.maxActive = 3
        for _, name in ipairs{"Wolf", "Tree", "Wolf", "Bear"} do CameraActiveMgr.AddActive(SceneObject(name), 0, false) end
    )");
    // Sorted by name, Tree would come first.
    EXPECT_THAT(TakeErrors(), ElementsAre("AddActive max,outprintGos=Wolf-2,Tree-1,"));
}

// The size of a render target and the rectangle of it that the picture must fill, in pixels.
struct Letterbox {
    int width;
    int height;
    engine::Rect picture;
};

class LetterboxTest : public PixelTest, public testing::WithParamInterface<Letterbox> {
protected:
    LetterboxTest() : PixelTest(GetParam().width, GetParam().height) {}
};

// The picture's shape is held between 3:2 and 16:9. 144 x 108 is too tall, so the height becomes
// 144 * 2 / 3 = 96 with bars of 6; 144 x 72 is too wide, so the width becomes 72 * 16 / 9 = 128
// with bars of 8.
INSTANTIATE_TEST_SUITE_P(, LetterboxTest,
                         testing::Values(Letterbox{144, 108, {0, 6, 144, 96}}, Letterbox{128, 72, {0, 0, 128, 72}},
                                         Letterbox{144, 72, {8, 0, 128, 72}}));

TEST_P(LetterboxTest, ThePictureIsFramedByBlackBars) {
    const auto [width, height, picture] = GetParam();
    const engine::Ref<engine::Camera> camera = AddFlatCamera();
    camera->backgroundColor = kGreen;
    RunFrames();
    camera->Owner().Add<AspectUtility>();
    RunFrames();

    const auto area = static_cast<int>(picture.width * picture.height);
    EXPECT_EQ(CountPixels(IsColor(kGreen)), area);
    EXPECT_EQ(CountPixels(IsColor(engine::kBlack)), width * height - area);
    // The counts alone would also pass for a picture pushed to the far edge.
    EXPECT_THAT(PixelAt(static_cast<int>(picture.x), static_cast<int>(picture.y)), IsColor(kGreen));
    EXPECT_NEAR(Eval<int>("AspectUtility.screenWidth"), picture.width, 1);
    EXPECT_EQ(static_cast<bool>(SceneObject::Find("BackgroundCam")), area < width * height);
}

}  // namespace
}  // namespace orvane::test
