/*
 * Builds small grids, from raw bytes or from pictures in which # is blocked, and checks how Grid
 * reads its files, finds substitute cells and works out directions and walks. Rows run along z and
 * columns along x. Angle 0 points to the next row and 90 to the next column, and the expected
 * values of the movement tests all rest on that.
 */
#include <climits>
#include <cmath>

#include "io/LittleEndian.h"
#include "scene/map/Grid.h"
#include "support/EngineTest.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using GridTest = EngineTest;

Grid GridOf(const walkmap::Picture& picture) {
    return Grid(walkmap::GridFile(picture), walkmap::AreaFile(picture));
}

// Four 32-bit numbers. The offsets are in hundredths: 150 shifts the rows by 1.5, and -200 the
// columns by -2.
std::string Header(int rows, int cols, int offsetZ = 0, int offsetX = 0) {
    return Int32Bytes(rows) + Int32Bytes(cols) + Int32Bytes(offsetZ) + Int32Bytes(offsetX);
}

TEST_F(GridTest, BitsRunDownTheRowsAndAreaIdsAlongThem) {
    // Bits 0, 1, 2 and 5 are cells; 6 and 7 lie beyond the last column.
    const Grid grid(Header(2, 3, 150, -200) + "\xE7", std::string("\x01\x00\x02\x00\x03\x00\xFC\xFF", 8));

    // Only walkable cells take an id, row by row: (0,1) gets the second, (1,0) the third and (1,2)
    // the fourth, as the blocked cells are passed over.
    EXPECT_EQ(grid.getNodeBy(0, 1)->areaid, 2);
    EXPECT_EQ(grid.getNodeBy(1, 0)->areaid, 3);
    EXPECT_EQ(grid.getNodeBy(1, 2)->areaid, -4);
    EXPECT_FALSE(grid.getNodeBy(1, 1));
    EXPECT_FALSE(grid.getNodeBy(0, 3));
    // Halves round up: 2.0 - 1.5 = 0.5 gives row 1 and -0.5 + 2 = 1.5 gives column 2. Below, 0.49
    // stays in row 0.
    EXPECT_EQ(grid.getNode(2.0F, -0.5F)->point, Vector2(2.5, 0));
    EXPECT_EQ(grid.getNode(1.99F, -1)->ToString(), "GridNode[col=1,row=0,able=True]");
}

TEST_F(GridTest, ShortFilesLeaveCellsBlockedAndAreasZero) {
    // Eight bits cover the first two columns of four rows, and two bytes hold the id of one cell.
    const Grid grid(Header(4, 4) + "\xFF", "\x07\x07");

    EXPECT_EQ(grid.getNodeBy(3, 1)->areaid, 0);
    EXPECT_FALSE(grid.IsWalkable(0, 2));
}

TEST_F(GridTest, MalformedFilesAreRefused) {
    // A check of the product alone would not do: -2 times -2 is positive, 0 times INT_MAX is 0,
    // and INT_MAX squared overflows an int.
    for (const std::string& file : {Header(1, 1).substr(0, 15), Header(-1, 4), Header(-2, -2), Header(8193, 8192),
                                    Header(INT_MAX, INT_MAX), Header(0, INT_MAX)}) {
        EXPECT_THROW(Grid{file}, engine::ContentError);
    }
    // Too few ids are allowed, but an id takes two bytes, so an odd length is refused.
    EXPECT_THROW(Grid(Header(2, 1) + "\x03", "abc"), engine::ContentError);
}

TEST_F(GridTest, AmendingLooksOnlyAlongTheEightRaysInTheirOrder) {
    const Grid grid = GridOf({"####.#",  //
                              "######",  //
                              "######",  //
                              "######",  //
                              "#.###.",  //
                              "######"});

    EXPECT_EQ(grid.AmendNode(2, 2)->Place(), (Cell{0, 4}));
    // (4,1) and (4,5) are both two cells away, so the order of the rays decides. From (2,0) below
    // no ray meets an open cell, though (4,1) is near.
    EXPECT_EQ(grid.AmendNode(4, 3)->Place(), (Cell{4, 1}));
    EXPECT_EQ(grid.AmendNode(4, -9)->Place(), (Cell{4, 1}));
    EXPECT_FALSE(grid.AmendNode(2, 0));
    // A blocked point takes the area of the cell it is amended to, here (4,5).
    EXPECT_EQ(grid.GetPointAreaId(5, 5), 3);
}

TEST_F(GridTest, ACharacterCanTurnUnlessACornerClosesItIn) {
    // Turning fails if the middle is blocked, or if two adjoining sides and the corner between
    // them all are. Four blocked sides with open corners still pass.
    const std::pair<walkmap::Picture, bool> cases[] = {
        {{"#.#", "#.#", "#.#"}, true},  {{"###", "...", "###"}, true}, {{"###", "#..", "#.."}, false},
        {{".##", "#..", "#.."}, true},  {{".#.", "#.#", ".#."}, true}, {{".#.", "#.#", ".##"}, false},
        {{"...", ".#.", "..."}, false},
    };
    for (const auto& [picture, canTurn] : cases) {
        EXPECT_EQ(GridOf(picture).CanWalkRound(1, 1), canTurn) << testing::PrintToString(picture);
    }
}

TEST_F(GridTest, AnAngleChoosesItsNeighbour) {
    // Each quarter includes its lower end: 45 already belongs to the next column and 135 to the
    // previous row. Angles over 180 lose 360 once, so 270 acts as -90, while -999 is not wrapped
    // and falls in with everything below -135.
    const std::pair<float, Cell> cases[] = {{-180, {-1, 0}}, {-135, {0, -1}}, {-45, {1, 0}},  {44.9F, {1, 0}},
                                            {45, {0, 1}},    {134, {0, 1}},   {135, {-1, 0}}, {190, {-1, 0}},
                                            {270, {0, -1}},  {-999, {-1, 0}}};
    for (const auto& [angle, cell] : cases) EXPECT_EQ(Grid::GetNodePosByAngelEx(0, 0, angle), cell) << angle;

    // 541 - 360 = 181 is still too large, so the cell itself comes back with an error.
    EXPECT_EQ(Grid::GetNodePosByAngelEx(3, 4, 541), (Cell{3, 4}));
    EXPECT_THAT(TakeErrors(), ElementsAre(" angle 角度错误:181"));
    EXPECT_EQ(Grid::GetNodeAngel(0, 0, -1, 1), 135);
    // The exact angle is about -26.57: the fraction is cut off, not rounded.
    EXPECT_EQ(Grid::GetNodeAngel(0, 0, 2, -1), -26);

    const Grid grid = GridOf({"..."});
    // At the ends of the int range, stepping one cell further would overflow.
    EXPECT_EQ(grid._GetLeanAngel(INT_MAX, 0, INT_MAX, 1), 90);
    EXPECT_EQ(grid._GetLeanAngel(0, INT_MIN, 1, INT_MIN), 0);
}

TEST_F(GridTest, ACharacterSlidesAlongWhatBlocksIt) {
    struct Case {
        walkmap::Picture picture;
        float wanted;
        float moved;
    };
    // The wall lies straight ahead at angle 0. A heading less than 10 off it stays as it is; from
    // 10 on it turns to the side it leans to. In the corner that side is closed too, so 30 is
    // returned unchanged, and in the niche the open diagonal gives -45.
    const walkmap::Picture wall{".....", ".....", ".....", "#####", "#####"};
    const walkmap::Picture corner{"...##", "...##", "...##", "#####", "#####"};
    const walkmap::Picture niche{".....", ".....", ".....", "...##", "#.###"};
    for (const Case& each : std::initializer_list<Case>{{wall, 100, 90},
                                                        {wall, 9, 9},
                                                        {wall, 10, 90},
                                                        {wall, -10, -90},
                                                        {corner, 30, 30},
                                                        {niche, 10, -45},
                                                        {niche, 44.5F, -45}}) {
        EXPECT_EQ(GridOf(each.picture).GetCanMoveAngel(2, 2, each.wanted), each.moved) << each.wanted;
    }
}

TEST_F(GridTest, ANudgeTakesTheSmallestTurnThatIsClearOfWalls) {
    walkmap::Picture picture(9, ".........");
    const Vector3 from(4, 7, 3);
    const auto angleOf = [&](Vector3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); };
    // Even on open ground the heading itself is not used: the first turn tried is -5.
    EXPECT_NEAR(angleOf(GridOf(picture).GetOffsetEnable(from, 0, 3)), -5, 1e-3);

    picture[6][3] = '#';
    const Vector3 nudged = GridOf(picture).GetOffsetEnable(from, 0, 3);
    // A turn of 10 ends in column 5, clear of the block, but its line crosses (5,4), which touches
    // (6,3).
    EXPECT_NEAR(angleOf(nudged), 15, 1e-3);
    EXPECT_NEAR(glm::distance(nudged, from), 3, 1e-5);

    picture[5] = "#########";
    // Sideways and backwards are still open, yet turns that wide are not taken, and the starting
    // point comes back.
    EXPECT_EQ(GridOf(picture).GetOffsetEnable(from, 0, 3), from);
}

TEST_F(GridTest, AWalkEndsAtItsDistanceOrBeforeAWall) {
    const Grid grid = GridOf({"......#."});

    // 0.2 + 2.35 = 2.55 rounds to column 3. The result is that cell's point with a height of 0.
    EXPECT_EQ(grid.GetWalkPoint({0.2F, 9, 0.1F}, 90, 2.35F), Vector3(3, 0, 0));
    // The blocked column 6 ends the walk, so an infinite distance is fine.
    EXPECT_EQ(grid.GetWalkPoint({0.2F, 9, 0.1F}, 90, INFINITY), Vector3(5, 0, 0));
    // The only row is left at once, so x and z come back unrounded.
    EXPECT_EQ(grid.GetWalkPoint({0.2F, 9, 0.1F}, 0, 5), Vector3(0.2F, 0, 0.1F));
}

}  // namespace
}  // namespace orvane::test
