/*
 * Loads a small level holding a main camera, a UI prefab and a Scene root, then drives the root by
 * script and checks the result from C++. The fixture builds the level anew for every test and
 * binds the script global scene to the current root. Scripts and C++ work on the same object, so
 * what a script changes is read back through Scene::instance().
 */
#include "assets/AssetMgr.h"
#include "engine/content/Levels.h"
#include "engine/widgets/input/InputCamera.h"
#include "scene/Scene.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using engine::SceneObject;

class SceneRootTest : public ScriptTest {
protected:
    SceneRootTest() {
        AddResource("Scenes/Empty.level", R"({"name": "Empty"})");
        AddResource("Sky/Day.material", R"({"shader": "Unlit"})");
        AddResource("Scenes/First.level", R"([
            {"name": "Eye", "tag": "MainCamera", "components": [
                {"type": "Camera", "cullingMask": 3, "viewport": [0, 0.25, 1, 0.5]}, {"type": "Skybox"}]},
            {"name": "UIRootPrefab", "children": [
                {"name": "Camera", "components": [{"type": "Camera", "cullingMask": 32}, {"type": "InputCamera"}]},
                {"name": "NamePanel"}]},
            {"name": "Root", "components": [{"type": "Scene"}]}])");
        engine::Levels::Load("First");
        RunFrames(2);
        Run("scene = Scene.instance");
    }
};

TEST_F(SceneRootTest, KeepsItsCamerasAndLayersAcrossLevels) {
    SceneObject::Find("Root")->KeepAcrossLevels();
    engine::Levels::Load("Empty");

    Run(R"(
        assert(scene.mainCamera.name == "Eye" and scene.uiLayer2D.name == "UIRootPrefab")
        assert(scene.uiLayer2DTop == scene.uiLayer2D and scene.uiNameParent.name == "NamePanel")
        assert(scene.uiDropParent == nil and scene.uiCameraFx == nil)
    )");
    // The level gives the UI camera no viewport. These are Eye's numbers, so they must have been
    // carried over from the main camera.
    EXPECT_EQ(Scene::instance()->uiCamera2D()->viewport, (engine::Rect{0, 0.25F, 1, 0.5F}));
}

TEST_F(SceneRootTest, ANewerRootWinsAndLooksForAMissingCameraAtEachRead) {
    const engine::Ref<Scene> older = Scene::instance();
    const engine::Ref<SceneObject> camera = SceneObject::Find("UIRootPrefab/Camera");
    // The rename breaks the path UIRootPrefab/Camera, so the read below finds nothing and logs a
    // line. After the rename back the next read succeeds, which shows that a failed lookup is not
    // remembered.
    camera->SetName("Hidden");
    const engine::Ref<Scene> newer = SceneObject::Create("Newer")->Add<Scene>();
    RunFrames();

    EXPECT_FALSE(older);
    EXPECT_EQ(Scene::instance(), newer.Get());
    EXPECT_FALSE(newer->uiCamera2D());
    EXPECT_THAT(TakeLines(), Contains("no uicamera2D!!!"));
    camera->SetName("Camera");
    EXPECT_TRUE(newer->uiCamera2D() && newer->uiLayer2D());
}

TEST_F(SceneRootTest, UnbalancedClearsAndRevertsLoseNoMask) {
    const auto masksAfter = [](std::string_view source) {
        Run(source);
        return std::pair(Scene::instance()->mainCamera()->cullingMask, Scene::instance()->uiCamera2D()->cullingMask);
    };
    EXPECT_EQ(masksAfter("scene:RevertCamera()"), std::pair(3, 32));
    // The second clear meets masks that are already 0; saving those would lose 3 and 32.
    EXPECT_EQ(masksAfter("scene:ClearCamera() scene:ClearCamera()"), std::pair(0, 0));
    EXPECT_EQ(masksAfter("scene:RevertCamera()"), std::pair(3, 32));
    // With nothing cleared, the next revert must leave this 7 alone and not bring back the 3 saved
    // earlier.
    Scene::instance()->mainCamera()->cullingMask = 7;
    EXPECT_EQ(masksAfter("scene:RevertCamera()"), std::pair(7, 32));
}

TEST_F(SceneRootTest, TheTouchLockCounts) {
    const auto takesInputAfter = [](std::string_view source) {
        Run(source);
        return Scene::instance()->uiCamera2D()->Owner().Get<engine::InputCamera>()->IsEnabled();
    };
    // The count stops at zero: if the first false made it -1, the true would only reach 0 and
    // leave input on.
    EXPECT_FALSE(takesInputAfter("Scene.disableTouch = false Scene.disableTouch = true"));
    // The lock from the line above still counts, so this goes 1, 2, 1.
    EXPECT_FALSE(takesInputAfter("Scene.disableTouch = true Scene.disableTouch = false"));
    EXPECT_TRUE(takesInputAfter("Scene.disableTouch = false"));
    // The reset empties the count but does not switch the input camera back on; that happens at
    // the next false.
    EXPECT_FALSE(takesInputAfter("Scene.disableTouch = true Scene.ResetDisableTouch() assert(not Scene.disableTouch)"));
    EXPECT_TRUE(takesInputAfter("Scene.disableTouch = false"));
}

TEST_F(SceneRootTest, TheSkyHoldsOneReferenceOfItsMaterial) {
    AssetMgr::instance().debugFlg = true;  // so that built-in resources are counted too
    Run("scene:SetSkyBox('Sky/Day') scene:SetSkyBox('Sky/Day') scene:CopySkyBoxToCamera(scene.uiCamera2D)");
    EXPECT_TRUE(Scene::instance()->uiCamera2D()->Owner().Get<engine::Skybox>()->material);
    EXPECT_THAT(AssetMgr::instance().GetCacheInfo(), HasSubstr("sky/day"));

    // A second reference taken by the repeated SetSkyBox would keep the material listed after
    // this.
    Run("scene:SetSkyBox('') scene:SetSkyBoxEnable(false)");
    EXPECT_FALSE(Scene::instance()->skybox()->material);
    EXPECT_FALSE(Scene::instance()->skybox()->IsEnabled());
    EXPECT_THAT(AssetMgr::instance().GetCacheInfo(), Not(HasSubstr("sky/day")));
}

}  // namespace
}  // namespace orvane::test
