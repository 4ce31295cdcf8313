/*
 * Checks how anchors, grids and tables size and place widgets, partly from computed values and
 * partly by reading coloured pixels. A test sets the fields of the layout components first and
 * then runs frames, in which the layouts do their work; only the grid is also repositioned
 * directly, from a script. Places are local to the parent with y growing upwards, so lower rows
 * have smaller values.
 */
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/ChildLayouts.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class LayoutTest : public WidgetTest {
protected:
    static std::vector<Vector2> PlacesBelow(const SceneObject& parent) {
        std::vector<Vector2> places;
        for (const SceneObject* child : parent.Children()) {
            if (child->IsActiveSelf()) places.emplace_back(child->LocalPosition());
        }
        return places;
    }
};

TEST_F(LayoutTest, TheRootShowsItsWholeDesignSizeAndAnchorsFollowTheEdges) {
    root_->designWidth = 100;
    root_->designHeight = 50;
    const Ref<Sprite> back = AddBox("Back", {}, {20, 10}, kBlue);
    back->Owner().Add<Anchor>()->stretch = Stretch::Cover;
    // The parent's own place of (33, 7) would carry the box out of the corner if the anchor did
    // not allow for it.
    const Ref<Sprite> corner = AddBox("Corner", {}, {10, 10}, kRed, AddObject("Moved", {33, 7}).Get());
    const Ref<Anchor> anchor = corner->Owner().Add<Anchor>();
    anchor->point = Pivot::TopRight;
    anchor->offset = {-5, -5};

    RunFrames();
    // Showing 100 by 50 units on a square picture takes 100 by 100, so a unit is two pixels and
    // the red box covers 20 by 20 = 400 of them.
    EXPECT_EQ(root_->ActiveHeight(), 100);
    EXPECT_EQ(back->Size(), glm::ivec2(200, 100));
    EXPECT_EQ(CountPixels(IsColor(kRed)), 400);
    EXPECT_THAT(PixelAt(199, 199), IsColor(kRed));

    // This leaves 200 by 50 pixels at one unit each: red spans x 190 to 199 and y 40 to 49, so
    // pixel 189 is already blue.
    camera_->viewport = {0, 0, 1, 0.25F};
    RunFrames();
    EXPECT_EQ(root_->ViewSize(), Vector2(200, 50));
    EXPECT_THAT(PixelAt(199, 40), IsColor(kRed));
    EXPECT_THAT(PixelAt(189, 49), IsColor(kBlue));
    EXPECT_THAT(PixelAt(0, 0), IsColor(kBlue));
}

TEST_F(LayoutTest, AStretchedWidgetCoversEveryPixelOfAPictureWithOddSides) {
    // With odd sides the middle of the picture falls inside a pixel and the edges lie at half
    // units, where rounding inwards would leave a row or column bare.
    camera_->SetPixelViewport({0, 0, 101, 51});
    root_->designWidth = 101;
    root_->designHeight = 51;
    AddBox("Back", {}, {1, 1}, kBlue)->Owner().Add<Anchor>()->stretch = Stretch::Both;
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kBlue)), 101 * 51);
}

TEST_F(LayoutTest, AnAnchorStretchesAClipRegionOverAnotherWidget) {
    const Ref<Sprite> frame = AddBox("Frame", {10, 20}, {80, 60});
    const Ref<Panel> panel = AddClippingPanel("Panel", {5, 5});
    const Ref<Anchor> anchor = panel->Owner().Add<Anchor>();
    anchor->target = frame;
    anchor->stretch = Stretch::Width;
    // The margin counts on both sides: 80 - 2 * 4 = 72. The height stays 5 because only the width
    // is stretched.
    anchor->margin = {4, 4};
    RunFrames();
    EXPECT_EQ(panel->ViewSize(), Vector2(72, 5));
    EXPECT_EQ(panel->Owner().LocalPosition(), Vector3(10, 20, 0));

    // After scrolling, the anchor has to shift the clip region and leave the panel at y 50, or it
    // would undo the scroll. An offset of -30 brings the sum back to 20.
    panel->ScrollTo({10, 50, 0});
    RunFrames();
    EXPECT_EQ(panel->Owner().LocalPosition().y, 50);
    frame->SetWidth(100);
    RunFrames();
    EXPECT_EQ(Vector2(panel->Owner().LocalPosition()) + panel->ClipOffset(), Vector2(10, 20));
}

TEST_F(LayoutTest, AGridFillsLinesWithItsActiveChildren) {
    const Ref<GridLayout> grid = AddObject("Grid")->Add<GridLayout>();
    grid->cellSize = {10, 20};
    grid->maxPerLine = 2;
    // The inactive second cell must not leave a gap in the line.
    for (int index = 0; index < 4; ++index) AddObject("Cell", {}, &grid->Owner())->SetActive(index != 1);
    RunFrames();
    EXPECT_THAT(PlacesBelow(grid->Owner()), ElementsAre(Vector2(0, 0), Vector2(10, 0), Vector2(0, -20)));

    SetGlobal("grid", grid);
    // Columns now fill first, and the 10 by 20 between the outer cells is centred by a shift of
    // (-5, 10).
    Run("grid.vertical = true  grid.pivot = Pivot.Center  grid:Reposition()");
    EXPECT_THAT(PlacesBelow(grid->Owner()), ElementsAre(Vector2(-5, 10), Vector2(-5, -10), Vector2(5, 10)));
}

TEST_F(LayoutTest, ATableGivesEachRowAndColumnTheRoomOfItsLargestCell) {
    const Ref<TableLayout> table = AddObject("Table")->Add<TableLayout>();
    table->columns = 2;
    table->spacing = {1, 2};
    // Columns become 40 and 10 wide, rows 30 and 10 high. The second cell starts at 40 + 1, so its
    // centre is at 46; the third starts at 30 + 2 down, so its centre is at -37.
    for (const glm::ivec2& size : {glm::ivec2(10, 10), glm::ivec2(10, 30), glm::ivec2(40, 10)}) {
        AddBox("Cell", {}, size, kWhite, &table->Owner());
    }
    RunFrames();
    EXPECT_THAT(PlacesBelow(table->Owner()), ElementsAre(Vector2(5, -5), Vector2(46, -15), Vector2(20, -37)));
}

}  // namespace
}  // namespace orvane::test
