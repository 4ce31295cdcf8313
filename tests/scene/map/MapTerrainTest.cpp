/*
 * Drives MapTerrain mostly through scripts, as the game's own scripts would: a test adds map files
 * as resources, enters the map by name and then puts questions to the terrain. Walk grid, area
 * ids, obstacle groups and safe zone come from separate files, so each can be left out or damaged
 * alone. Heights come from a sloping mesh that only some tests add. World points have the column
 * in x and the row in z, while grid and finder calls take the row first; many of the expected
 * values hang on that difference.
 */
#include <random>

#include "engine/core/objects/Layers.h"
#include "engine/core/values/Text.h"
#include "engine/physics/MeshCollider.h"
#include "io/LittleEndian.h"
#include "scene/map/MapTerrain.h"
#include "support/ScriptTest.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::test {
namespace {

using engine::Format;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class MapTerrainTest : public ScriptTest {
protected:
    // The global `terrain` and the helper `at` serve every script below; `at` leaves the height at
    // 0.
    MapTerrainTest() { Run("terrain = MapTerrain.GetInstance(); function at(x, z) return Vector3(x, 0, z) end"); }

    void AddFile(std::string_view name, std::string_view bytes) {
        AddResource(Format("Terrains/{0}.bytes", name), bytes);
    }
    void AddMap(std::string_view name, const walkmap::Picture& picture) {
        AddFile(name, walkmap::GridFile(picture));
        // The area file is found by the grid's name with _areaid added. A test that wants it
        // missing adds the grid alone with AddFile.
        AddFile(Format("{0}_areaid", name), walkmap::AreaFile(picture));
    }
    static void Enter(std::string_view name) { Run(Format("terrain:InitTerrain('{0}', '{0}')", name)); }
    // Only the first call gets the prefix, so a question that joins several calls has to write
    // `terrain:` before each later one.
    static bool Ask(std::string_view question) { return Eval<bool>(Format("terrain:{0}", question)); }

    /// A square of 20 m from the origin, which rises by half a metre for each along x.
    static void AddSlope() {
        engine::Geometry slope;
        // The height is x / 2 and does not depend on z: 0 at x = 0, 3.5 at x = 7 and 10 at x = 20.
        slope.AddQuad({{0, 0, 0}}, {{0, 0, 20}}, {{20, 10, 20}}, {{20, 10, 0}});
        // The objects form the path Scene/Terrain/hill_phy, and InitPhy fails when Scene/Terrain
        // is gone.
        const auto terrain = SceneObject::Create("Terrain", SceneObject::Create("Scene").Get());
        const auto ground = SceneObject::Create("hill_phy", terrain.Get());
        ground->SetLayer(*engine::LayerNamed("Phy"));
        ground->Add<engine::MeshCollider>()->SetSharedMesh(engine::MakeAsset<engine::Mesh>(slope));
    }
};

TEST_F(MapTerrainTest, AKnownMapGivesItsKnownPaths) {
    const walkmap::Picture picture{
        "................####.....#..........#...", "................####.....#..........#...",
        "................####.....#..........#.##", "................####.....#..........#.##",
        "................####.....#..........#.##", "......####.........######...........#.##",
        "......####.........######...........#.##", "......####.........#######.......#######",
        "......####.........#######.......#####..", "......####.........######........#####..",
        ".................................#####..", ".................................#####..",
        ".................................#####..", "....................................#...",
        "....................................#...", ".........##.........................#...",
        ".........##.........................#...", "....................................#...",
        "....................................#...", "....................................#...",
        "....................................#...", "....................................#...",
        "....................................#...", "....................................#...",
    };
    AddFile("town",
            *engine::FromHex(
                "18000000280000009600000038ffffffffffffffffffffffffffffffffffffffffff1ffcff1ffcff1ffcff1f7cfeff7f"
                "feffffffffffffffffffffffffffffffe0ffffe0ffffe0ffff00fcff1ffcff1ffcff1ffcff1ffcff1ffcff60feffffff"
                "ffffffffffffffffffffffffffffffffffffff7fe0ff7fe0ff7fe0ff0000007fe0ff03ffff03ffff"));
    // The area ids are made from the picture while the grid comes from the bytes above, so the two
    // must describe the same map; an edit to one needs the same edit in the other.
    AddFile("town_areaid", walkmap::AreaFile(picture));
    Enter("town");

    // Each row holds the start, the target and the expected answer: x, y and z of each corner in
    // whole centimetres. The start is left out and the target is the last corner, so "1800,0,1575"
    // is one straight leg to (18, 0, 15.75). An empty answer means no path.
    const std::array<std::string_view, 3> cases[] = {
        {"11.25, 0, 6.75", "34.75, 0, 19.75", ""},
        {"8.25, 0, 22.5", "30.25, 0, 24.5", "2900,0,2350,3025,0,2450"},
        {"14.75, 0, 17.5", "18.0, 0, 15.75", "1800,0,1575"},
        {"26.75, 0, 8.25", "13.0, 0, 17.75", "2300,0,1250,1400,0,1650,1300,0,1775"},
        {"21.0, 0, 15.75", "1.0, 0, 13.5", "100,0,1350"},
        {"-1.75, 0, 16.75", "-0.75, 0, 17.75", "-75,0,1775"},
        {"27.0, 0, 12.5", "26.25, 0, 16.25", "2625,0,1625"},
        {"8.25, 0, 11.5", "37.25, 0, 24.75", ""},
        {"4.25, 0, 20.5", "14.25, 0, 13.75", "800,0,2050,1000,0,1850,1300,0,1450,1425,0,1375"},
        {"2.25, 0, 7.25", "23.25, 0, 10.25", "200,0,950,500,0,1250,2100,0,1250,2200,0,1150,2325,0,1025"},
        {"5.0, 0, 5.25", "29.75, 0, 22.25", "600,0,450,800,0,450,1600,0,1250,2900,0,2150,2975,0,2225"},
        {"22.75, 0, 21.25", "2.75, 0, 23.5", "275,0,2350"},
        {"5.75, 0, 9.75", "-1.75, 0, 14.25", "800,0,1050,600,0,1250,-100,0,1350,-175,0,1425"},
        {"6.75, 0, 8.5", "27.75, 0, 16.5", "1200,0,850,1600,0,1250,2700,0,1550,2775,0,1650"},
    };
    for (const auto& [from, to, path] : cases) {
        EXPECT_EQ(Eval<std::string>(Format("terrain:FindPath(Vector3({0}), Vector3({1}))", from, to)), path) << from;
    }
}

TEST_F(MapTerrainTest, APathIsInCentimetresWithHalvesToTheEvenOne) {
    // The offsets let the grid begin on the negative side of both axes, so that the target at z =
    // -0.375 below still lies on it.
    AddFile("field", walkmap::GridFile(walkmap::Picture(12, "............"), -300, -300));
    Enter("field");

    // 5.675 m is 567.5 cm and goes up to the even 568.
    EXPECT_EQ(Eval<std::string>("terrain:FindPath(at(4, 3), at(1.234, 5.675))"), "123,0,568");
    // 12.5 goes down to 12 and -37.5 to -38. Rounding halves upwards would give 13 and -37, and
    // rounding them away from zero would give 13.
    EXPECT_EQ(Eval<std::string>("terrain:FindPath(at(4, 3), at(0.125, -0.375))"), "12,0,-38");
    // Both points round to the same cell, and that gives an empty path.
    EXPECT_EQ(Eval<std::string>("terrain:FindPath(at(4, 3), at(4.4, 3.4))"), "");
    // The area file was never added. That is logged as an error, but the paths above are found all
    // the same.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("field_areaid")));
}

TEST_F(MapTerrainTest, TheFinderFollowsTheMapAndAnswersInGridCoordinates) {
    // The finder is fetched before any map is entered, and the same object must work on the grid
    // that is loaded afterwards.
    Run("finder = MapTerrain.GetInstance().astar");
    AddMap("field", walkmap::Picture(8, "........"));
    Enter("field");

    // The first entry is already the target, since the start is not part of the path. It is a row
    // and a column, not metres.
    EXPECT_EQ(Eval<Vector2>("finder:FindPath(2, 2, 5, 3)[1]"), Vector2(5, 3));
    EXPECT_TRUE(Eval<bool>("finder:FindPath(2, 2, 2, 2) == nil"));
}

TEST_F(MapTerrainTest, TheGridAnswersTheScriptsInItsOwnCoordinates) {
    walkmap::Picture field(9, ".........");
    // Blocks columns 4 and 5 of row 4. Two cells side by side make a swap of row and column
    // visible: (4, 5) is blocked and (5, 4) is free.
    field[4].replace(4, 2, "##");
    AddMap("field", field);
    AddMap("niche", {".....", ".....", ".....", "...##", "#.###"});
    AddSlope();
    Enter("field");
    Run("grid = terrain.grid");

    // Fractions go to the nearest cell, so (3.6, 4.4) is the blocked (4, 4). IsWalkable on the
    // grid reads even a Vector3 as row in x and column in z: (5, 9, 4) is the free cell in row 5,
    // where the terrain would look in row 4. GetWalkPoint takes a world point instead: from x =
    // 0.2, z = 4.1 it heads along x and stops at column 3, before the wall. _StandardAngle takes
    // off a single turn, so 541 becomes 181 and not -179.
    for (const char* truth : {
             "grid.SIDE_LENGTH == 1 and grid.SEARCH_UNIT == 0.5 and grid.GRID_SIZE_HALF == 0.5",
             "not grid:IsWalkable(4, 4) and grid:IsWalkable(4, 3) and grid:IsWalkable(3.6, 4.4) == false",
             "grid:IsWalkable(Vector2(4.4, 2.6)) and grid:IsWalkable(Vector3(5, 9, 4))",
             "not grid:IsWalkable(Vector3(4, 9, 5)) and grid:IsWalkable(5.4, 3.6) == true",
             "not grid:balkRound(4, 2, 1) and grid:balkRound(4, 2, 2) and grid:balkRound(2, 2, 2)",
             "grid:CanWalkRound(4, 3) and not grid:CanWalkRound(4, 4)",
             "not grid:isBalkPath(2, 2, 2, 6, -1) and grid:isBalkPath(4, 1, 4, 7, -1) and grid:isBalkPath(2, 2, 2, 6, "
             "5)",
             "not grid:isBalkPath(grid:getNodeBy(2, 2), grid:getNodeBy(2, 6))",
             "grid:getAbleNode(4, 4) == nil and grid:getAbleNode(4, 3).col == 3",
             "grid:AmendNode(4, 4).col == 3 and grid:GetPointAreaId(4, 4) == 1 and grid:GetPointAreaId(-9, -9) == 1",
             "Grid.CheckInTerrain(19, 1) and not Grid.CheckInTerrain(Vector3(-1, 0, 1))",
             "Grid._StandardAngle(190) == -170 and Grid._StandardAngle(-190) == 170 and Grid._StandardAngle(541) == "
             "181",
             "Grid.GetNodePosByAngelEx(3, 4, 134).col == 5 and Grid.GetNodePosByAngelEx(3, 4, 135).row == 2",
             "Grid.GetNodeAngel(0, 0, -1, 1) == 135",
             "grid:GetWalkPoint(Vector3(0.2, 9, 4.1), 90, 10) == Vector3(3, 0, 4)",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
    Run("amended = {grid:getAbleNodeBy(4, 4)} kept = {grid:getAbleNodeBy(2.2, 1.9, false)}");
    EXPECT_TRUE(Eval<bool>("amended[1].col == 3 and amended[2] and kept[1].col == 2 and kept[2] == false"));
    Run("nudged = grid:GetOffsetEnable(Vector3(1, 7, 1), 0, 3)");
    // The angle is a heading from z towards x, so -5 lies a little to the side of the 0 that was
    // asked for.
    EXPECT_NEAR(Eval<float>("math.deg(math.atan2(nudged.x - 1, nudged.z - 1))"), -5, 1e-3);
    // The height is that of the slope at x = 1, not the 7 that was passed in.
    EXPECT_NEAR(Eval<float>("nudged.y"), 0.5, 1e-4);

    // A node's point lies half a metre below its row and column, at the corner of a cell that is
    // centred on whole numbers.
    EXPECT_EQ(Eval<Vector2>("grid:CreateNode(4, 4).point"), Vector2(3.5, 3.5));
    // The new node has replaced the blocked one, and the terrain sees it because the script holds
    // the terrain's own grid, not a copy.
    EXPECT_TRUE(MapTerrain::GetInstance().grid()->IsWalkable(4, 4));
    EXPECT_THAT(ErrorOf("grid:CreateNode(9, 0)"), HasSubstr("outside the walk grid"));

    Enter("niche");
    Run("niche = terrain.grid");
    // An angle of -45 leads one row up and one column down, from (2, 2) to (3, 1), away from the
    // blocked cell at (3, 3).
    EXPECT_EQ(Eval<float>("niche:GetCanMoveAngel(2, 2, 10, 1)"), -45);
    EXPECT_EQ(Eval<int>("niche:_GetLeanAngel(2, 2, 3, 2)"), -45);
    // Entering another map gives the terrain a new grid. The old one lives on as long as the
    // script holds it, and keeps its changed cell.
    EXPECT_TRUE(Eval<bool>("grid:IsWalkable(4, 4) and not niche:IsWalkable(4, 4)"));
}

TEST_F(MapTerrainTest, AFinderOfTheScriptsKeepsItsGrid) {
    walkmap::Picture field(9, ".........");
    field[4][4] = '#';
    AddMap("field", field);
    AddMap("wall", walkmap::Picture(9, "....#...."));
    Enter("field");
    // One finder gets its grid when it is made and the other through InitGrid; both must keep it
    // when the terrain moves on.
    Run("own, other = AStar(terrain.grid), AStar()");
    EXPECT_THAT(ErrorOf("other:FindPath(4, 1, 4, 7)"), HasSubstr("no walk grid"));
    Run("other:InitGrid(terrain.grid)");
    Enter("wall");

    // In the new map column 4 is blocked in all nine rows, so nothing leads from column 1 to
    // column 7. The terrain's own finder has followed the change.
    EXPECT_TRUE(Eval<bool>("terrain.astar:FindPath(4, 1, 4, 7) == nil"));
    for (const char* finder : {"own", "other"}) {
        const auto path = Eval<std::vector<Vector2>>(Format("{0}:FindPath(4, 1, 4, 7)", finder));
        // The one blocked cell lies right between start and target, so the path needs at least one
        // corner before its end.
        EXPECT_GT(path.size(), 1U) << finder;
        EXPECT_EQ(path.back(), Vector2(4, 7)) << finder;
    }
}

TEST_F(MapTerrainTest, QuestionsTakeRowsFromZAndColumnsFromX) {
    AddMap("yard", {"..#.", "..#."});
    Enter("yard");

    EXPECT_TRUE(Ask("IsWalkable(at(3, 1))"));
    // Row 3 does not exist in a map of two rows. Were x taken for the row, this answer and the one
    // above would change places.
    EXPECT_FALSE(Ask("IsWalkable(at(1, 3))"));
    EXPECT_EQ(Eval<Vector2>("terrain:GetGridPos(at(3, 1))"), Vector2(1, 3));
    // A blocked cell has no grid position and gives -1 for both row and column.
    EXPECT_EQ(Eval<Vector2>("terrain:GetGridPos(at(2, 1))"), Vector2(-1, -1));
    EXPECT_TRUE(Ask("GetAreaId(at(3, 0)) == 2 and terrain:GetAreaId(at(2, 0)) == -1"));
    // GetAreaId gives -1 on the wall, but GetPointAreaId falls back on a walkable cell beside it,
    // here in area 1.
    EXPECT_TRUE(Ask("GetPointAreaId(at(2, 0)) == 1"));
    // Both points round to row 0, column 1.
    EXPECT_TRUE(Ask("CanWalkTo(at(0.6, 0), at(1.4, 0.4))"));
    // Even a free cell next door is refused, so CanWalkTo is no test of whether a path exists.
    EXPECT_FALSE(Ask("CanWalkTo(at(0, 0), at(1, 0))"));
    // Two equal points do not count as one cell when that cell is blocked.
    EXPECT_FALSE(Ask("IsInSameGrid(at(2, 0), at(2, 0))"));
    // gridWidth counts the rows, 2 here, and not the 4 columns.
    EXPECT_TRUE(Eval<bool>("terrain.grid.gridWidth == 2 and terrain.grid:getNode(1, 3).areaid == 2"));
}

TEST_F(MapTerrainTest, AGateOpensAndClosesThePath) {
    AddMap("fort", {"..#..", ".....", "..#.."});
    // Group 7 is the only gap in the wall at column 2, in row 1. Group 3 lies on a wall cell in
    // row 0.
    AddFile("fort_obstacle", walkmap::ObstacleRecord(7, {{1, 2}}) + walkmap::ObstacleRecord(3, {{0, 2}}));
    Enter("fort");
    Run("terrain:InitObstacle('fort'); function path() return terrain:FindPath(at(0, 1), at(4, 1)) end");
    EXPECT_NE(Eval<std::string>("path()"), "");

    // Groups are open once they are loaded, so only the closing of 7 changes the map. No group has
    // the id 99, and asking for it must do nothing.
    Run("terrain:ChangeObstacleState(7, false); terrain:ChangeObstacleState(99, true)");

    // The cell that the second group adds is walkable, but in area 0, so no path takes it.
    EXPECT_EQ(Eval<std::string>("path()"), "");
    // A closed cell keeps its area id; only its walkability changes.
    EXPECT_TRUE(Ask("IsWalkable(at(2, 0)) and terrain:GetAreaId(at(2, 1)) == 1"));
    const MapTerrain& terrain = MapTerrain::GetInstance();
    EXPECT_EQ(terrain.grid()->getNodeBy(0, 2)->point, Vector2(-0.5, 1.5));
    // The groups are listed in the order of the file, not by id, and a comma follows the last one
    // too.
    EXPECT_EQ(terrain.obstacle()->ToString(),
              "[ObstacleInfo:id=7,num=1,isOpen=False],[ObstacleInfo:id=3,num=1,isOpen=True],");

    Run("terrain:ChangeObstacleState(7, true)");
    EXPECT_NE(Eval<std::string>("path()"), "");
}

TEST_F(MapTerrainTest, ABadObstacleRecordLeavesOnlyTheGroupsBeforeIt) {
    AddMap("fort", {".#."});
    const std::string good = walkmap::ObstacleRecord(1, {{0, 0}});
    // In turn: an id that is already taken, a second cell in a row that the map lacks, an id cut
    // after one byte, a record cut after 15 bytes, a negative count, and a count far beyond the
    // bytes that follow.
    const std::string bad[] = {good,
                               walkmap::ObstacleRecord(2, {{0, 1}, {1, 0}}),
                               "\2",
                               walkmap::ObstacleRecord(2, {{0, 1}}).substr(0, 15),
                               Int32Bytes(2) + Int32Bytes(-1),
                               Int32Bytes(2) + Int32Bytes(INT32_MAX)};
    for (std::size_t index = 0; index < std::size(bad); ++index)
        AddFile(Format("{0}_obstacle", index), good + bad[index]);

    for (std::size_t index = 0; index < std::size(bad); ++index) {
        // Entering the map again undoes what the round before did to the cells.
        Enter("fort");
        EXPECT_THAT(ErrorOf(Format("terrain:InitObstacle('{0}')", index)), HasSubstr(Format("Terrains/{0}", index)));
        Run("terrain:ChangeObstacleState(1, false)");
        // The first cell closes, so the good group was loaded. The second is a wall that some bad
        // records try to open; it must stay shut even where only a later cell of the record is
        // wrong.
        EXPECT_FALSE(Ask("IsWalkable(at(0, 0)) or terrain:IsWalkable(at(1, 0))")) << index;
    }
}

TEST_F(MapTerrainTest, TheSafeZoneAgreesWithAScanOfItsCells) {
    std::minstd_rand random(5);
    std::vector<Vector3> cells;
    // The file is written right here and fills `cells` as it goes, so the scan below compares with
    // just the cells that were chosen. The fixed seed makes each run choose the same ones.
    AddFile("camp_safety", walkmap::SafetyFile({{2, -1}, 3, {-6, -9}, {9, 4}}, [&](int x, int z) {
                if (random() % 4 != 0) return false;
                cells.emplace_back(x, 0, z);
                return true;
            }));
    ASSERT_TRUE(Ask("InitSafetyArea('camp')"));

    // The scan runs two metres past the bounds on each side. Steps of a quarter are exact in
    // binary, so points fall precisely on the edges of cells and no rounding blurs the strict
    // comparisons.
    for (float x = -8; x < 11; x += 0.25F) {
        for (float z = -11; z < 6; z += 0.25F) {
            // A point is too far only when both distances exceed 3. At (7, 0) x is 5 away but z
            // only 1, so it may still be in the zone.
            const bool far = std::abs(x - 2) > 3 && std::abs(z + 1) > 3;
            const auto isNear = [&](const Vector3& cell) {
                // A marked cell covers the square of 2 m around it without its edges, so
                // neighbours overlap.
                return std::abs(x - cell.x) < 1 && std::abs(z - cell.z) < 1;
            };
            // The height of 50 must play no part.
            ASSERT_EQ(MapTerrain::GetInstance().IsInSafetyArea({x, 50, z}), !far && std::ranges::any_of(cells, isNear))
                << x << " " << z;
        }
    }
}

TEST_F(MapTerrainTest, ABadOrMissingSafeZoneLeavesNone) {
    const auto everywhere = [](int, int) { return true; };
    const std::string good = walkmap::SafetyFile({{0, 0}, 5, {0, 0}, {2, 2}}, everywhere);
    AddFile("good_safety", good);
    // The header takes 32 bytes, 16 before the bounds and 16 for them, so this one is a byte
    // short.
    AddFile("short_safety", good.substr(0, 31));
    // Bounds from 0 to 2 make 2 by 2 cells of one byte each: the whole file has 36 bytes, and the
    // last cell is missing.
    AddFile("cut_safety", good.substr(0, 35));
    // The sides are -2 and -2, whose product is 4 again. The four extra bytes match it, so the
    // length alone would not give this file away.
    AddFile("backwards_safety", walkmap::SafetyFile({{0, 0}, 5, {2, 2}, {0, 0}}, everywhere) + "1234");
    // Each side is 2147483647 + 2147483648 = 4294967295, which overflows when it is worked out in
    // 32-bit signed numbers.
    AddFile("vast_safety", good.substr(0, 16) + Int32Bytes(INT32_MIN) + Int32Bytes(INT32_MIN) + Int32Bytes(INT32_MAX) +
                               Int32Bytes(INT32_MAX));

    for (const auto& [map, error] : {std::pair{"short", "MapSafetyArea data is wrong!"},
                                     {"cut", "2 by 2"},
                                     {"backwards", "-2 by -2"},
                                     {"vast", "4294967295"}}) {
        // The good zone is loaded anew in each round, so the last check shows that a failed load
        // drops the old zone as well.
        ASSERT_TRUE(Ask("InitSafetyArea('good') and terrain:IsInSafetyArea(at(1, 1))"));
        EXPECT_THAT(ErrorOf(Format("terrain:InitSafetyArea('{0}')", map)), HasSubstr(error));
        EXPECT_FALSE(Ask("IsInSafetyArea(at(1, 1))"));
    }
    // A file that is missing altogether gives false and a logged error, where a damaged one
    // throws.
    EXPECT_FALSE(Ask("InitSafetyArea('none')"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("none_safety")));
}

TEST_F(MapTerrainTest, OnlyAMapThatLoadsReplacesTheLast) {
    AddMap("first", {".."});
    AddFile("first_safety", walkmap::SafetyFile({{0, 0}, 5, {0, 0}, {1, 1}}, [](int, int) { return true; }));
    AddFile("broken", "too short");
    AddMap("second", {"#."});
    // Before the first map yes-or-no questions answer false, while those for a path or an area id
    // throw.
    EXPECT_FALSE(Ask("IsWalkable(at(0, 0)) or terrain:IsWalkRound(at(0, 0)) or terrain:CanWalkTo(at(0, 0), at(0, 0))"));
    EXPECT_THAT(ErrorOf("terrain:FindPath(at(0, 0), at(1, 0))"), HasSubstr("no walk grid"));
    EXPECT_THAT(ErrorOf("terrain:GetAreaId(at(0, 0))"), HasSubstr("no walk grid"));
    Enter("first");
    Run("terrain:InitSafetyArea('first')");

    EXPECT_THAT(ErrorOf("terrain:InitTerrain('none', 'none')"), HasSubstr("Terrains/none: the walk grid is missing"));
    EXPECT_THAT(ErrorOf("terrain:InitTerrain('broken', 'broken')"), HasSubstr("Terrains/broken"));
    // Two failed loads have changed neither the grid nor the safe zone.
    EXPECT_TRUE(Ask("IsWalkable(at(0, 0)) and terrain:IsInSafetyArea(at(0, 0))"));

    Enter("second");
    // The first cell is blocked in the new map. The zone of the first map would still cover it,
    // but a successful load has dropped that too, although no new zone was asked for.
    EXPECT_FALSE(Ask("IsWalkable(at(0, 0)) or terrain:IsInSafetyArea(at(0, 0))"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("terrains/none"), HasSubstr("broken_areaid")));
}

TEST_F(MapTerrainTest, ALineIsWalkableWhenAnyCellOnItIs) {
    AddMap("gorge", {"######", "######", "####.#"});
    Enter("gorge");

    // The only open cell is in column 4 of row 2. A length of 3.1 from column 0 already reaches it
    // and 3 does not, although x = 3.1 itself still rounds to column 3.
    EXPECT_TRUE(Ask("IsPathWalkable(at(0, 2), math.pi / 2, 3.1)"));
    EXPECT_FALSE(Ask("IsPathWalkable(at(0, 2), math.pi / 2, 3)"));
    // The angle is in radians and goes from z towards x: 4 along x for 2 along z leads from the
    // corner to the open cell.
    EXPECT_TRUE(Ask("IsPathWalkable(at(0, 0), math.atan2(4, 2), 9)"));
    // The line starts on the open cell and leaves the map, so the cell it starts in does not
    // count.
    EXPECT_FALSE(Ask("IsPathWalkable(at(4, 2), 0, 1e30)"));
    // A start far outside is no obstacle: the line enters the map later and still finds the open
    // cell.
    EXPECT_TRUE(Ask("IsPathWalkable(at(4, -1e6), 0, math.huge)"));
}

TEST_F(MapTerrainTest, TheNearestPointSkipsTheNextCells) {
    AddMap("rocks", {"#######", "#####.#", "#######", "###.###", "#######", "#.#####"});
    AddSlope();
    Enter("rocks");

    // A point on a walkable cell comes back as it is, height included.
    EXPECT_EQ(Eval<Vector3>("terrain:GetWalkPointNearest(Vector3(3.2, 9, 3))"), Vector3(3.2, 9, 3));
    // The open cell at x = 3, z = 3 is right next to the point and is passed over. The answer is
    // the one at x = 1, z = 5, with the slope's height of 0.5.
    EXPECT_LT(glm::distance(Eval<Vector3>("terrain:GetWalkPointNearest(at(3, 4))"), Vector3(1, 0.5, 5)), 1e-4);
    // The cell asked about is open but is skipped as well. The other two are equally far, two rows
    // and two columns away, and the one in column 1 is taken.
    EXPECT_EQ(Eval<int>("terrain:GetWalkPointNearestNode(3, 3).col"), 1);
    // Row 21 lies beyond both the map and the ground; the answer is then the zero vector, not the
    // point that was passed.
    EXPECT_EQ(Eval<Vector3>("terrain:GetWalkPointNearest(Vector3(3, 9, 21))"), Vector3());
}

TEST_F(MapTerrainTest, SenselessNumbersLieOutsideTheGrid) {
    AddMap("field", walkmap::Picture(5, "....."));
    AddFile("field_safety", walkmap::SafetyFile({{0, 0}, 5, {0, 0}, {3, 3}}, [](int, int) { return true; }));
    AddSlope();
    Enter("field");

    // 2 ^ 31 is the first value too large for a 32-bit integer. -2 ^ 31 and 2 ^ 31 - 128, the
    // largest float below the limit, do fit, but a step to a neighbour can overflow. 0 / 0 is not
    // a number, so every comparison with it but "not equal" is false. Calls outside an assert have
    // no fixed answer here; they only have to come back without an error.
    Run(R"(
        terrain:InitSafetyArea('field')
        for _, bad in ipairs{0 / 0, math.huge, -math.huge, 1e30, 2 ^ 31, -2 ^ 31, 2 ^ 31 - 128} do
            for _, point in ipairs{at(bad, 2), at(2, bad)} do
                assert(not terrain:IsWalkable(point) and not terrain:IsWalkRound(point))
                assert(not terrain:IsInSafetyArea(point) and not terrain:CheckInTerrain(point))
                assert(terrain:FindPath(point, at(2, 2)) == '' and terrain:FindPath(at(2, 2), point) == '')
                assert(terrain:GetAreaId(point) == -1 and terrain:GetPointAreaId(point) == 0)
                assert(terrain:GetCanMoveAngel(point, 170, 1) == 170)
                terrain:GetWalkPointNearest(point)
                terrain:GetOffsetEnable(point, 2 ^ 31 - 1, bad)
                terrain:IsPathWalkable(point, 1, bad)
            end
            terrain:IsPathWalkable(at(2, 2), bad, bad)
            terrain:GetWalkPoint(at(2, 2), bad, bad)
        end
        assert(terrain:GetWalkPointNearestNode(2 ^ 31 - 1, -2 ^ 31) == nil))");
}

TEST_F(MapTerrainTest, TheGroundIsSampledOnASlope) {
    AddSlope();

    // The sampling finds the ground even from far below it, so the height passed in does not
    // matter.
    EXPECT_NEAR(Eval<Vector3>("MapTerrain.SampleTerrainPosition(Vector3(7, -150, 3))").y, 3.5, 1e-4);
    // On the seam between the two triangles.
    EXPECT_NEAR(Eval<Vector3>("MapTerrain.SampleTerrainPosition(at(10, 10))").y, 5, 1e-4);
    // With no ground at x = 21 the point comes back unchanged, with its own height of 4.
    EXPECT_EQ(Eval<Vector3>("MapTerrain.SampleTerrainPosition(Vector3(21, 4, 3))"), Vector3(21, 4, 3));
    EXPECT_TRUE(Ask("CheckInTerrain(at(19, 1)) and not terrain:CheckInTerrain(at(-1, 1))"));

    // The calls cover nothing at all, a component with a position, and an object that is to be
    // dropped where it stands, at x = 4, z = 4.
    Run(R"(
        hero = SceneObject('Hero')
        MapTerrain.SampleTerrainPositionAndSetPos(nil)
        MapTerrain.SampleTerrainPositionAndSetPos(hero:AddComponent('BoxCollider'), at(4, 4))
        before = hero.position.y
        MapTerrain.InitPhy()
        MapTerrain.SampleTerrainPositionAndSetPos(hero)
        hit, height = MapTerrain.Raycast(at(0, 0)))");
    EXPECT_NEAR(Eval<float>("before"), 2, 1e-4);
    // After InitPhy the ground is at 12 both here, where the slope alone gives 2, and at x = 0,
    // where it gives 0.
    EXPECT_NEAR(Eval<float>("hero.position.y"), 12, 1e-4);
    // `hit and height` gives the height only if the ray hit something.
    EXPECT_NEAR(Eval<float>("hit and height"), 12, 1e-4);

    Run("MapTerrain.phy.parent:DestroyNow()");
    EXPECT_THAT(ErrorOf("MapTerrain.InitPhy()"), HasSubstr("Scene/Terrain"));
}

}  // namespace
}  // namespace orvane::test
