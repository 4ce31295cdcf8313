/*
 * Checks what MapDebug draws over a walk grid, how its panel switches obstacle groups, when its
 * tester object comes into being, and how scripts read carrier markers. The fixture's obstacle set
 * works on the fixture's own grid, so a switched group shows both in the picture and in
 * IsWalkable. Drawing tests set up the view first, then draw, let frames run and read single
 * pixels.
 */
#include "engine/core/frame/Input.h"
#include "engine/physics/BoxCollider.h"
#include "scene/map/MapDebug.h"
#include "support/Gestures.h"
#include "support/PixelTest.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::test {
namespace {

using namespace engine;

class MapDebugTest : public PixelTest {
protected:
    static constexpr int kHeight = 160;
    /// Pixels for each metre.
    static constexpr int kZoom = 20;

    MapDebugTest() : PixelTest(320, kHeight, PlatformKind::Editor) {
        const walkmap::Picture picture{"..#.", "..#."};
        grid_ = std::make_shared<Grid>(walkmap::GridFile(picture), walkmap::AreaFile(picture));
        // Cells are given as row and column: group 1 holds row 1, column 0, and group 25 holds row
        // 1, column 1.
        obstacle_->Init(grid_, walkmap::ObstacleRecord(1, {{1, 0}}) + walkmap::ObstacleRecord(25, {{1, 1}}));
    }

    /// Looks down at the origin, and sees only what lies on a ground at height 5.
    static void AddView() {
        const Ref<Camera> camera = AddFlatCamera();
        camera->Owner().SetTag("MainCamera");
        camera->Owner().SetPosition({0, 10, 0});
        camera->Owner().SetEulerAngles({90, 0, 0});
        // Half the picture is 160 / 2 / 20 = 4 m high. From height 10 a far clip of 7 reaches down
        // to height 3, so anything drawn at height 0 stays out of sight.
        camera->orthographicSize = kHeight / 2.0F / kZoom;
        camera->farClip = 7;
        const Ref<SceneObject> ground = SceneObject::Create("Ground");
        ground->SetLayer(*LayerNamed("Phy"));
        ground->Add<BoxCollider>()->size = {20, 10, 20};
    }
    static Color ColorAt(int x, int z) { return PixelAt(160 + x * kZoom, kHeight / 2 + z * kZoom); }

    static void TapPanel(float x) {
        Tap({x, kHeight - 45});
        RunFrames();
    }

    std::shared_ptr<Grid> grid_;
    std::shared_ptr<MapObstacle> obstacle_ = std::make_shared<MapObstacle>();
};

TEST_F(MapDebugTest, CellsAndThePathAreDrawnOnTheGround) {
    AddView();
    MapDebug::flt = false;
    obstacle_->ChangeObstacleState(1, false);
    MapDebug::DrawGrid(grid_, obstacle_, 2);
    // Points hold the row first: this line runs along z = -2 from x = 0 to x = 4, so its middle
    // shows at ColorAt(2, -2). In the same way the node at {0, -2} shows at x = -2, z = 0.
    MapDebug::DrawLine(std::vector<Vector2>{{-2, 0}, {-2, 4}});
    MapDebug::tester().paths2 = {GridNode{.point = {0, -2}}};
    RunFrames(2);

    EXPECT_THAT(ColorAt(1, 0), IsColor({0.2F, 0, 0}));
    // Red grows by 0.2 with the area id, and this cell beyond the wall is in area 2.
    EXPECT_THAT(ColorAt(3, 1), IsColor({0.4F, 0, 0}));
    EXPECT_THAT(ColorAt(2, 0), IsColor(kBlack));
    EXPECT_THAT(ColorAt(-2, 0), IsColor({1, 1, 0}));
    EXPECT_THAT(ColorAt(2, -2), IsColor(kRed));
    const Color gate = ColorAt(0, 1);
    EXPECT_EQ(gate.r, 0);
    EXPECT_GT(gate.g + gate.b, 0);

    MapDebug::showObstacle = false;
    RunFrames();
    EXPECT_THAT(ColorAt(0, 1), IsColor(kBlack, 0));
}

TEST_F(MapDebugTest, OnlyAnEmptyPathClearsTheOneShown) {
    AddView();
    MapDebug::flt = false;
    MapDebug::DrawLine(std::vector<Vector2>{{-2, 0}, {-2, 4}});
    // Longer than a line is shown for.
    constexpr int kLineFrames = 8;

    // An empty optional means that there is no new path, unlike an empty vector, and must leave
    // the old one on show.
    MapDebug::DrawLine(std::optional<std::vector<Vector2>>());
    RunFrames(kLineFrames);
    EXPECT_THAT(ColorAt(2, -2), IsColor(kRed));

    MapDebug::DrawLine(std::vector<Vector2>{});
    RunFrames(kLineFrames);
    EXPECT_THAT(ColorAt(2, -2), IsColor(kBlack, 0));
}

TEST_F(MapDebugTest, ThePanelSwitchesTheLastGroupThatWasTyped) {
    constexpr float kField = 150;
    constexpr float kButton = 200;
    MapDebug::DrawGrid(grid_, obstacle_, 2);
    TapPanel(kButton);
    TapPanel(kButton);
    EXPECT_FALSE(grid_->IsWalkable(1, 0));

    TapPanel(kField);
    // With its digit deleted the field holds no number, so the id stays 1. If the digit stayed,
    // typing 25 after it would name a group that does not exist.
    for (const bool down : {true, false}) Input::Post(KeyEvent{Key::Backspace, down});
    RunFrames(3);
    EXPECT_EQ(MapDebug::tester().id, 1);
    // The x makes the text no number again, and the buttons must still work on group 25.
    for (const char* typed : {"25", "x"}) {
        Input::Post(TextEvent{typed});
        RunFrames(2);
    }
    TapPanel(kButton);
    TapPanel(kButton);

    EXPECT_FALSE(grid_->IsWalkable(1, 1));
}

TEST_F(MapDebugTest, TheTesterIsMadeOnlyForSomethingToShowAndIsSwitchedOn) {
    MapDebug::DrawGrid(nullptr, obstacle_, 2);
    MapDebug::DrawLine(std::optional<std::vector<Vector2>>());
    MapDebug::DrawLine(std::optional<std::vector<Vector3>>());
    EXPECT_FALSE(SceneObject::Find("MapDebug"));

    const Ref<SceneObject> placed = SceneObject::Create("MapDebug");
    EXPECT_EQ(&MapDebug::tester().Owner(), placed.Get());
    // Asking for the tester must wake an object that was switched off, and below it must make a
    // new one after the old is destroyed.
    placed->SetActive(false);
    EXPECT_TRUE(MapDebug::tester().IsRunning());
    placed->DestroyNow();
    EXPECT_EQ(MapDebug::tester().Name(), "MapDebug");
}

TEST_F(MapDebugTest, ScriptsReadARouteOfCarrierMarkers) {
    AddResource("Scenes/Route.level", R"([
        {"name": "A", "components": [{"type": "CarrierInfo", "camera_y": 3, "next_target": "/B"}]},
        {"name": "B", "components": [{"type": "CarrierInfo", "trigger_radius": 1.5}]}])");
    // The path "/B" in the level arrives in the script as the scene object itself, so its
    // component can be asked for directly.
    Run(R"(SceneManager.GetIns():LoadLevel('Route')
           first = SceneObject.Find('A'):GetComponent('CarrierInfo')
           second = first.next_target:GetComponent('CarrierInfo'))");

    EXPECT_THAT(Eval<std::vector<float>>("{first.camera_y, second.trigger_radius, first:GetId(), second.id}"),
                ElementsAre(3, 1.5, 0, 1));
}

}  // namespace
}  // namespace orvane::test
