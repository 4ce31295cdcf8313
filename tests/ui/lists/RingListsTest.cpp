/*
 * Drives two scrolling lists through Lua and checks which entry each reused item shows. A fill is
 * noted as entry@item, both counted from 0, and TakeFills hands over what was noted since its last
 * call, so a test first drops the fills it does not mean to check. The fixtures' Show builds a
 * list, runs the frames its set-up needs and drops the fills; JumpTo, DragBy and the list's own
 * Lua methods then move it. The parameterised tests at the end apply random steps from a Lua
 * table, once vertically and once horizontally.
 */
#include "support/ListTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class UIScrollViewExTest : public ListTest {
protected:
    void Show(int count, int items, Movement movement = Movement::Vertical, int perLine = 1) {
        AddList("UIScrollViewEx", movement, perLine);
        Run(Format("List:SetData(Cell, Resize({0}), {1}, Fill)", count, items));
        // The set-up is spread over frames. Without them a test would start on a list that is not
        // yet filled or scrolled back to its start.
        RunFrames(3);
        TakeFills();
    }
};

TEST_F(UIScrollViewExTest, SetsUpOverThreeFrames) {
    AddList("UIScrollViewEx");
    JumpTo(70);
    // The callback appends TakeFills to the item count, so Made being "3" with nothing after it
    // proves that the callback runs before the first fill.
    Run("List:SetData(Cell, Resize(3), 10, Fill, function(items) Made = #items .. TakeFills() end)");
    EXPECT_EQ(Eval<Vector3>("Items()[3].localPosition"), Vector3(10000));
    EXPECT_TRUE(view_->onDragFinished) << "a short list springs back";
    RunFrames();
    EXPECT_EQ(Eval<std::string>("Made"), "3");
    EXPECT_EQ(TakeFills(), "0@0 1@1 2@2");
    // The offset left by JumpTo outlives the fills by a frame; the list returns to 0 in the next
    // one.
    EXPECT_EQ(Scrolled(), 70);
    RunFrames();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(ActiveNames(), "Item0-0 Item1-1 Item2-2");
}

TEST_F(UIScrollViewExTest, TurnsEntryByEntryUpToTheLast) {
    Show(20, 6);
    // At 100 two lines of 50 units have gone by, so items 0 and 1 turn from entries 0 and 1 to 6
    // and 7. Going back to 49 undoes this in reverse order.
    JumpTo(100);
    EXPECT_EQ(TakeFills(), "6@0 7@1");
    JumpTo(49);
    EXPECT_EQ(TakeFills(), "1@1 0@0");
    // Six items on 20 entries can start no later than entry 14. The ring therefore makes 14 turns,
    // binding entries 6 to 19 one after the other, however far the offset lies beyond the list.
    JumpTo(5000);
    EXPECT_EQ(TakeFills(), "6@0 7@1 8@2 9@3 10@4 11@5 12@0 13@1 14@2 15@3 16@4 17@5 18@0 19@1");

    // Entry 3 lies at 3 * 50 = 150. The calls with -1 and 20, both outside 0 to 19, must leave
    // that target alone.
    Run("List:GotoIndex(3) List:GotoIndex(-1) List:GotoIndex(20)");
    Settle();
    EXPECT_EQ(Scrolled(), 150);
    EXPECT_EQ(ActiveNames(), "Item0-6 Item1-7 Item2-8 Item3-3 Item4-4 Item5-5");
}

TEST_F(UIScrollViewExTest, ANewCountShowsOnlyEntriesThatExist) {
    Show(9, 4, Movement::Vertical, 2);
    JumpTo(150);
    TakeFills();
    Run("List:UpdateItem(Resize(10))");
    EXPECT_EQ(TakeFills(), "8@0 9@1 6@2 7@3");
    Run("List:UpdateItem(Resize(3))");
    EXPECT_EQ(TakeFills(), "0@0 1@1 2@2");
    EXPECT_EQ(Scrolled(), 0);
    Run("List:ResetNumAndPosition(Resize(6), 4)");
    EXPECT_EQ(TakeFills(), "4@0 5@1");
    EXPECT_EQ(ActiveNames(), "Item0-4 Item1-5");
}

TEST_F(UIScrollViewExTest, BoundsItsItemsAndTheLongestTurn) {
    Show(20, 6);
    EXPECT_THAT(ErrorOf("List:SetData(Cell, 5000, 1001, Fill)"), AllOf(HasSubstr("ScrollView"), HasSubstr("1000")));
    // Turning entry by entry to the end of 2^31 - 1 entries would need about two billion fills.
    // The bound on Calls shows that a long way is cut short, and Last that it still ends on the
    // final entry.
    Run("Calls = 0 List:SetData(Cell, 2^31 - 1, 6, function(_, entry) Calls, Last = Calls + 1, entry end)");
    RunFrames(3);
    Run("List:ResetPostion(2^31 - 1)");
    EXPECT_LT(Eval<int>("Calls"), 11'000);
    EXPECT_TRUE(Eval<bool>("Last == 2^31 - 2"));
}

/// With one cell to a line, the ring holds six entries and the view four.
class UIScrollViewExExTest : public ListTest {
protected:
    void Show(int count, Movement movement = Movement::Vertical, int perLine = 1) {
        AddList("UIScrollViewExEx", movement, perLine);
        Run(Format("List:SetData(Cell, Resize({0}), 0, Fill)", count));
        RunFrames(2);
        TakeFills();
    }
};

TEST_F(UIScrollViewExExTest, ShowsTheChosenEntryTwoFramesAfterSetData) {
    AddList("UIScrollViewExEx");
    Run("List:SetData(Cell, Resize(100), 20, Fill, function(items) Made = #items end)");
    RunFrames();
    EXPECT_EQ(Eval<int>("Made"), 6);
    // The items exist after the first frame but stay inactive until the second one fills them.
    EXPECT_EQ(ActiveNames(), "");
    RunFrames();
    // An entry's item is its number modulo 6: 20 % 6 = 2, and 24 wraps round to item 0.
    EXPECT_EQ(TakeFills(), "20@2 21@3 22@4 23@5 24@0 25@1");
    EXPECT_EQ(ActiveNames(), "item_0_24 item_1_25 item_2_20 item_3_21 item_4_22 item_5_23");
}

TEST_F(UIScrollViewExExTest, JumpsKeepTheLastPageFull) {
    Show(100);
    // Each step works on the list as the one before left it. With four entries in view, 98 of 100
    // falls back to 100 - 4 = 96, and cutting the list to 31 while it stands at 30 gives 31 - 4 =
    // 27. A start at or past the count, such as 150 of 100 or 27 of 27, goes to 0.
    const std::pair<const char*, int> steps[] = {
        {"List:ResetPostion(96)", 96},
        {"List:ResetPostion(97)", 97},
        {"List:ResetPostion(98)", 96},
        {"List:ResetPostion(150)", 0},
        {"List:ResetNumAndPosition(Resize(60), 30)", 30},
        {"List:UpdateDataAmount(Resize(40))", 30},
        {"List:UpdateDataAmount(Resize(31))", 27},
        {"List:UpdateDataAmount(Resize(27))", 0},
    };
    for (const auto& [step, line] : steps) {
        Run(step);
        EXPECT_EQ(Scrolled(), line * 50) << step;
        EXPECT_EQ(ErrorOf("CheckView()"), "") << step;
    }
    Run("List:UpdateDataAmount(Resize(0))");
    EXPECT_EQ(ActiveNames(), "");
}

TEST_F(UIScrollViewExExTest, RebindsOnlyWhileTheViewIsMoved) {
    Show(100, Movement::Horizontal, 2);
    // Setting the offset from outside binds nothing. Dragging over the same 125 units passes two
    // lines of two cells, so items 0 to 3 of the twelve take entries 12 to 15.
    JumpTo(125);
    EXPECT_EQ(TakeFills(), "");
    JumpTo(0);
    DragBy(125);
    EXPECT_EQ(TakeFills(), "12@0 13@1 14@2 15@3");
}

TEST_F(UIScrollViewExExTest, AShortListThatWasPulledJumpsBack) {
    Show(3);
    // With the limit off, the drag can pull the list well past its start.
    view_->limited = false;
    DragBy(-80);
    EXPECT_LT(Scrolled(), -50);
    RunFrames(3);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(UIScrollViewExExTest, RefusesAFreeView) {
    Show(10, Movement::Free);
    EXPECT_THAT(TakeLines(), Contains("滑动方式选择错误"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scroll view 非纵向或横向滑动")));
    EXPECT_THAT(ErrorOf("List:ResetPostion(0)"), HasSubstr("scroll view 非纵向或横向滑动"));
}

class RingListRunTest : public ListTest, public testing::WithParamInterface<Movement> {
protected:
    // Half of the counts are drawn from 0 to 30 and half from 0 to 150, so empty and short lists
    // turn up often.
    RingListRunTest() { Run("function Count() return Resize(math.random(0, math.random(2) == 1 and 30 or 150)) end"); }
};

TEST_P(RingListRunTest, EverySlotInViewShowsItsEntry) {
    AddList("UIScrollViewEx", GetParam(), 3);
    // GotoIndex is drawn by line, three entries each, and reaches one past either end. Growing by
    // one to five entries can fill up a partly used last line as well as add new ones.
    Run(R"(
        List:SetData(Cell, Resize(90), 18, Fill)
        Steps = {
            function() List:GotoIndex(math.random(-1, #Data / 3 + 1)) end,
            function() List:UpdateItem(Count()) end,
            function() List:UpdateItem(Resize(#Data + math.random(5))) end,
            function() List:ResetNumAndPosition(Count(), 0) end,
            function() List:SetData(Cell, Count(), 18, Fill) end,
        })");
    RunFrames(3);
    RunAtRandom(18);
}

TEST_P(RingListRunTest, EverySlotInViewShowsItsEntryWhenDragsDriveTheRing) {
    AddList("UIScrollViewExEx", GetParam(), 3);
    // Anywhere reaches five entries past both ends, so the steps also cover positions that have to
    // be corrected.
    Run(R"(
        List:SetData(Cell, Resize(90), 0, Fill)
        local function Anywhere() return math.random(-5, #Data + 5) end
        Steps = {
            function() List:ResetPostion(Anywhere()) end,
            function() List:UpdateDataAmount(Count()) end,
            function() List:ResetNumAndPosition(Count(), Anywhere()) end,
            function() List:SetData(Cell, Count(), Anywhere(), Fill) end,
        })");
    RunFrames(3);
    RunAtRandom(18);
}

INSTANTIATE_TEST_SUITE_P(BothWays, RingListRunTest, testing::Values(Movement::Vertical, Movement::Horizontal));

}  // namespace
}  // namespace orvane::test
