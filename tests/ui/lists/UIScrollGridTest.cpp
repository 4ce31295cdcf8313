/*
 * Checks a grid that keeps a window of items around the visible lines and refills as few of them
 * as a change allows. Fills are noted as entry@item from 0, whereas the grid's own indices in Lua
 * start at 1. The tests move the view or change the Lua table Data, tell the grid about it, and
 * compare the fills, the offset and the active items. Inserting and removing need Data to be
 * changed first, because the grid fills from it during the call. CheckView raises a Lua error when
 * the view does not match the data.
 */
#include "support/ListTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// With one cell to a line, the window holds seven entries and the view four.
class UIScrollGridTest : public ListTest {
protected:
    // Runs no frame and keeps the fills, since this grid fills its items within SetData itself.
    void Show(int count, Movement movement = Movement::Vertical, int perLine = 1) {
        AddList("UIScrollGrid", movement, perLine);
        Run(Format("List:SetData(Cell, Resize({0}), 0, Fill)", count));
    }

    static std::string FillsOf(std::string_view source) {
        // Drops earlier fills, so the result belongs to the given source alone.
        TakeFills();
        Run(source);
        return TakeFills();
    }
};

TEST_F(UIScrollGridTest, FillsOnlyTheItemsThatMove) {
    Show(100);
    EXPECT_EQ(TakeFills(), "0@0 1@1 2@2 3@3 4@4 5@5 6@6");
    Run("List:SetDelegate(function(items, indices) Batch = #items .. ':' .. table.concat(indices, ' ') end)");

    JumpTo(109);
    EXPECT_EQ(TakeFills(), "7@0");
    JumpTo(160);
    EXPECT_EQ(TakeFills(), "8@1 9@2");
    EXPECT_EQ(Eval<std::string>("Batch"), "2:9 10");
    EXPECT_EQ(ActiveNames(), "Item4-7 Item5-8 Item6-9 Item0-3 Item1-4 Item2-5 Item3-6");
    EXPECT_EQ(Eval<int>("List:GetFirstShowIndex()"), 4);
    EXPECT_EQ(Eval<int>("List:GetCurrentIndex()"), 3);
    JumpTo(60);
    EXPECT_EQ(TakeFills(), "1@1 2@2");

    // The window now holds entries 40 to 46 and shares none with the previous one, so all seven
    // items are filled, keeping their order.
    JumpTo(2010);
    EXPECT_EQ(TakeFills(), "40@1 41@2 42@3 43@4 44@5 45@6 46@0");
    // Index 42 is entry 41, held by item 2. Indices 40 and 48 are entries 39 and 47, just outside
    // the window, and fill nothing.
    EXPECT_EQ(FillsOf("List:UpdateIndex(40) List:UpdateIndex(42) List:UpdateIndex(48)"), "41@2");
    EXPECT_EQ(FillsOf("List:UpdateIndexRange(46, 2^31 - 1) List:UpdateIndexRange(-2^31, 40)"), "45@6 46@0");
    // The window moves to entry 38 at once, taking over the last two items, while the offset still
    // stands at 2010.
    EXPECT_EQ(FillsOf("List:ResetPostion(38, true)"), "38@6 39@0");
    EXPECT_EQ(Scrolled(), 2010);
}

TEST_F(UIScrollGridTest, InsertsAndRemovesWithTheFewestFills) {
    Show(100);
    Run(R"(function Insert(index) table.insert(Data, index, NewValue()) List:InsertIndex(index) end
           function Remove(index) table.remove(Data, index) List:RemoveIndex(index) end)");
    JumpTo(510);
    // The window starts with entries 10 to 16 on items 0 to 6. Insert(13) puts a new entry 12 into
    // it, for which the last item, 6, is taken. Insert(1) shifts everything by one, so the item
    // now last, 5, moves to the front as entry 10. Remove(12) frees item 0, which goes to the end
    // as entry 16. Changes behind the window fill nothing, and neither does an index past the end.
    const std::pair<const char*, const char*> steps[] = {
        {"Insert(13)", "12@6"},       {"Insert(1)", "10@5"},  {"Insert(50)", ""},
        {"Remove(50)", ""},           {"Remove(12)", "16@0"}, {"Remove(1)", "9@0 10@5 11@1 12@6 13@2 14@3 15@4 16@0"},
        {"List:RemoveIndex(500)", ""}};
    for (const auto& [step, fills] : steps) {
        EXPECT_EQ(FillsOf(step), fills) << step;
        EXPECT_EQ(ErrorOf("CheckView()"), "") << step;
    }
}

TEST_F(UIScrollGridTest, AShortListGrowsAndShrinksByOneItem) {
    Show(3);
    // Index 1 puts a fourth item in front, while the other three merely move on by one.
    EXPECT_EQ(FillsOf("table.insert(Data, 1, NewValue()) List:InsertIndex(1) CheckView()"), "0@3");
    // Index 0 stands for the last entry, matching table.remove without a position. Its item, 2, is
    // free afterwards, and the next line gets it back for an entry appended through the too large
    // index 99.
    EXPECT_EQ(FillsOf("table.remove(Data) List:RemoveIndex(0) CheckView()"), "");
    EXPECT_EQ(FillsOf("Resize(4) List:InsertIndex(99) CheckView()"), "3@2");
    // Six removals from four entries run past empty; the surplus ones and the scroll on an empty
    // list must do no harm.
    Run("Resize(0) for _ = 1, 6 do List:RemoveIndex(0) end List:ScrollTo(5)");
    EXPECT_EQ(ActiveNames(), "");
    EXPECT_EQ(Eval<int>("List:GetFirstShowIndex()"), 1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(UIScrollGridTest, ScrollsNoFurtherThanTheLastPage) {
    Show(100, Movement::Vertical, 3);
    Run("List:ScrollTo(100)");
    EXPECT_EQ(Eval<float>("List:GetScrollOffset()"), (34 * 3 - 12) / 3 * 50);
    // Index 8 is in line (8 - 1) / 3 = 2, so the glide ends at 100. The offset is unchanged until
    // frames run.
    Run("List:ScrollTo(8, true)");
    EXPECT_EQ(Scrolled(), 1500);
    Settle();
    EXPECT_EQ(Scrolled(), 100);
    // Without StopAction taking effect, the glide to index 50 would carry on during Settle and
    // pull the offset away from 620.
    Run("List:ScrollTo(50, true) List:StopAction() List:SetScrollOffset(620)");
    Settle();
    EXPECT_EQ(Scrolled(), 620);

    Run("List:SetData(Cell, Resize(90), 0, Fill)");
    EXPECT_EQ(Scrolled(), 600) << "another count keeps the line";
    Run("List:SetData(Cell, 90, 0, Fill)");
    EXPECT_EQ(Scrolled(), 0) << "the same count starts over";
}

TEST_F(UIScrollGridTest, AJumpFromFarAwayLeavesTheClipRegionInPlace) {
    AddList("UIScrollGrid");
    // The far end lies near 50,000,000, where neighbouring floats are 4 apart. A clip offset
    // reached by adding up movements would lose the 13.25.
    Run("List:SetData(Cell, 1000000, 0) List:ScrollTo(1000000) List:SetScrollOffset(13.25)");
    EXPECT_EQ(view_->View().ClipOffset(), Vector2(0, -13.25F));
}

TEST_F(UIScrollGridTest, SetBasicTakesItsCapacityAtTheNextCountAndItemsAreAnnounced) {
    AddList("UIScrollGrid");
    // The 3 caps the items, but none exist until SetNum supplies a count. Nine entries then still
    // announce indices 1 to 3, and the later SetData with 0 lifts the cap to show all five.
    Run("List:SetBasic(function(_, indices) Batch = table.concat(indices, ' ') end, Cell, 10, 3) List:UpdateItem()");
    EXPECT_EQ(Eval<int>("#Items()"), 0);
    Run("List:SetNum(2) List:UpdateItem()");
    EXPECT_EQ(Eval<std::string>("Batch"), "1 2");
    Run("List:UpdateItem(9)");
    EXPECT_EQ(Eval<std::string>("Batch"), "1 2 3");

    Run("List:SetData(Cell, Resize(5), 0, Fill, function(items) Made = items end)");
    EXPECT_TRUE(Eval<bool>("#Made == 5 and Made[5] == Items()[5]"));
    EXPECT_EQ(TakeFills(), "0@0 1@1 2@2 3@3 4@4");
}

TEST_F(UIScrollGridTest, MeasuresItsViewWithoutSoftEdges) {
    Show(100);
    view_->View().clipping = Clipping::Soft;
    // The softness counts on both sides of the view, so 8 units go from the width and 20.5 from
    // the height.
    view_->View().clipSoftness = {4, 10.25F};
    Run("List:ChangeSize(Vector4(5, 7, 151.2, 301.6), Vector2(0, 0))");
    EXPECT_EQ(Eval<int>("List:_getViewWidth()"), 142);
    EXPECT_EQ(Eval<int>("List:_getViewHeight()"), 281);
    EXPECT_EQ(view_->Owner().FindChild("ROOT")->LocalPosition(), Vector3(5, 7 + 301.6F / 2, 0));
}

TEST_F(UIScrollGridTest, LosingTheLastLineMovesAHorizontalViewBack) {
    Show(20, Movement::Horizontal);
    // Twenty lines less four in view put the offset at 800. With 19 left the last page starts at
    // 750, and the clip region has to follow.
    Run("List:ScrollTo(20)");
    RunFrames();
    Run("table.remove(Data) List:RemoveIndex(0) CheckView()");
    EXPECT_EQ(Scrolled(), 750);
    EXPECT_EQ(view_->View().ClipOffset(), Vector2(750, 0));
}

TEST_F(UIScrollGridTest, AGlideIsNotStoppedByTheEdgeOfTheWindow) {
    Show(1000, Movement::Horizontal);
    view_->friction = 2;
    JumpTo(20'000);
    FlickBy(-200);
    // The resting place is worked out before the glide begins. Items change places many times on
    // the way, which must not cut it short.
    const float expected = Scrolled() - view_->GlideLeft().x;
    Settle();
    EXPECT_NEAR(Scrolled(), expected, 5);
}

TEST_F(UIScrollGridTest, TakesTheEndOfADragForItsSpringBackUnlessThatIsMarkedAsDone) {
    AddList("UIScrollGrid");
    // The flag set beforehand tells the grid that the handler is taken care of, so it installs
    // none. Once cleared, the next SetNum installs one and sets the flag itself.
    Run("List._dragFinishedSetting = true List:SetData(Cell, Resize(100), 0, Fill)");
    EXPECT_FALSE(view_->onDragFinished);

    Run("List._dragFinishedSetting = false List:SetNum(100) assert(List._dragFinishedSetting)");
    ASSERT_TRUE(view_->onDragFinished);
    JumpTo(-60);
    view_->onDragFinished();
    Settle();
    EXPECT_NEAR(Scrolled(), 0, 0.5);
}

TEST_F(UIScrollGridTest, AFreeViewNeverMovesItsWindow) {
    AddList("UIScrollGrid", Movement::Free, 2);
    // A free view gives no direction to scroll in, so the 4 decides how many items there are, and
    // ScrollTo has no effect.
    Run("List:SetData(Cell, Resize(50), 4, Fill) List:ScrollTo(30)");
    EXPECT_EQ(Scrolled(), 0);
    JumpTo(500);
    EXPECT_EQ(TakeFills(), "0@0 1@1 2@2 3@3");
    EXPECT_EQ(Eval<Vector3>("Items()[4].localPosition"), Vector3(20, 90, 0));
}

class UIScrollGridRunTest : public UIScrollGridTest, public testing::WithParamInterface<Movement> {};

TEST_P(UIScrollGridRunTest, EverySlotInViewShowsItsEntry) {
    Show(90, GetParam(), 3);
    // Half of Anywhere's picks fall within 25 entries after the current index, where items are
    // likely to be affected; the rest are spread over the list. The lower limit of 1 keeps the
    // index valid for an empty Data. The removal loop is bounded by #Data, and CheckView runs
    // after each single change so that a later one cannot cover up a mistake.
    Run(R"(
        Sliver = Horizontal and 20 or nil
        local function Anywhere()
            local near = math.min(#Data, List:GetCurrentIndex() + math.random(25))
            return math.max(math.random(2) == 1 and near or math.random(0, #Data), 1)
        end
        local function Count() return Resize(math.random(0, math.random(2) == 1 and 30 or 150)) end
        Steps = {
            function() List:ScrollTo(math.random(-5, #Data + 30), math.random(2) == 1) end,
            function() List:SetNum(Count()) List:UpdateItem() end,
            function() List:ResetNumAndPosition(Count(), 0) end,
            function()
                for _ = 1, math.random(8) do
                    local index = Anywhere()
                    table.insert(Data, index, NewValue())
                    List:InsertIndex(index)
                    CheckView()
                end
            end,
            function()
                for _ = 1, math.min(math.random(8), #Data) do
                    local index = Anywhere()
                    table.remove(Data, index)
                    List:RemoveIndex(index)
                    CheckView()
                end
            end,
        })");
    RunAtRandom(21);
}

INSTANTIATE_TEST_SUITE_P(BothWays, UIScrollGridRunTest, testing::Values(Movement::Vertical, Movement::Horizontal));

}  // namespace
}  // namespace orvane::test
