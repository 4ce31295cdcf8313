/*
 * Runs one set of tests against three kinds of recycling list, named by the test parameter, to
 * show that they withstand bad settings and callbacks that change or destroy them. The global
 * Start hides the different meaning of the second argument of SetData. Most tests start a list,
 * let it settle, scroll it so that items are filled again, and then ask CheckView whether the view
 * agrees with the data.
 */
#include "support/ListTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class RecyclingListTest : public ListTest, public testing::WithParamInterface<const char*> {
protected:
    RecyclingListTest() {
        AddList(GetParam());
        // A capacity for two of the lists, and for the third an entry to show.
        Run("function Start(template, fill, made) List:SetData(template, Resize(50), 7, fill, made) end");
    }
};

TEST_P(RecyclingListTest, FaultySettingsAreErrorsThatLeaveItUsable) {
    // Half a cell is below one whole cell, and a value that is not a number fails every
    // comparison, so a plain test for too small would let it through.
    const std::pair<const char*, const char*> faults[] = {
        {"List._gridSize = Vector2(0.5, 0.5)", "grid count"},
        {"List._gridSize = Vector2(0 / 0, 0 / 0)", "grid count"},
        {"List._itemSize = Vector2(40, -10)", "above 0"},
        {"List._itemSize = Vector2(40, math.huge)", "above 0"},
        {"Template = nil", "no item template"},
        {"Template = List.owner", "its own item template"},
    };
    Run("Grid = List._gridSize");
    for (const auto& [fault, reason] : faults) {
        // Valid settings are restored before each fault, so that exactly one thing is wrong at a
        // time.
        Run("Template, List._gridSize, List._itemSize = Cell, Grid, Vector2(40, 40)");
        Run(fault);
        EXPECT_THAT(ErrorOf("Start(Template, Fill)"), AllOf(HasSubstr("UIRootPrefab/ScrollView"), HasSubstr(reason)));
    }
    // Without a template the list falls back on its own item, which it must hide because it lies
    // active in the scene. The same list has just refused six starts.
    Run("Cell:SetActive(true) List._scrollViewItem = Cell Start(nil, Fill)");
    Settle();
    EXPECT_EQ(ErrorOf("CheckView() assert(not Cell.activeSelf)"), "");
}

TEST_P(RecyclingListTest, ACallbackMayShrinkTheList) {
    // Entry 16 comes up during the drag, and its callback cuts the list from 50 entries to 3 while
    // the list is still filling items.
    Run(R"(Start(Cell, function(item, entry, number)
               Fill(item, entry, number)
               if entry == 16 then List:ResetNumAndPosition(Resize(3), 0) end
           end))");
    Settle();
    DragBy(900);
    Settle();
    EXPECT_EQ(Eval<int>("#Data"), 3);
    EXPECT_EQ(ErrorOf("CheckView()"), "");
}

TEST_P(RecyclingListTest, ACallbackMayDestroyItemsOrTheList) {
    // Every fifth entry destroys the item that was just handed to it, so the list must cope with
    // items that vanish before they are used again.
    Run("Start(Cell, function(item, entry) if entry % 5 == 0 then item:DestroyNow() end end)");
    Settle();
    DragBy(300);

    Run("Calls = 0 Start(Cell, function() Calls = Calls + 1 List.owner:DestroyNow() end)");
    RunFrames(4);
    // After the first callback has destroyed the list, no further item may be filled.
    EXPECT_EQ(Eval<int>("Calls"), 1);
    EXPECT_FALSE(view_);
}

TEST_P(RecyclingListTest, ItsItemsGoWithIt) {
    // This destroys the component alone. Its owner stays, so the items have to be removed by the
    // list itself.
    Run("Start(Cell, Fill, function() List:DestroyNow() end)");
    RunFrames(4);
    DragBy(-50);
    EXPECT_EQ(TakeFills(), "");
    EXPECT_THAT(view_->Owner().FindChild("ROOT")->Children(), IsEmpty());
}

TEST_P(RecyclingListTest, SurvivesAnyOrderOfCallsFromOutsideAndFromItsCallbacks) {
    // The fixed seed repeats the same choices, and the numbers include both ends of the int range.
    // The budget allows 20 calls a frame, nested ones included, which keeps callbacks that call
    // back in from recursing without end. Script errors are swallowed by pcall: what counts is
    // surviving and the state at the end.
    Run(R"(
        math.randomseed(7)
        local members = {"SetNum", "SetMaxShowNum", "UpdateItem", "UpdateIndex", "UpdateIndexRange", "InsertIndex",
                         "RemoveIndex", "ScrollTo", "GotoIndex", "ResetPostion", "ResetNumAndPosition",
                         "SetScrollOffset", "UpdateAtNewPosition", "UpdateDataAmount", "SetData"}
        local numbers = {-2^31, -1, 0, 1, 2, 3, 7, 8, 20, 50, 2^31 - 2, 2^31 - 1}
        local function Any(choices) return choices[math.random(#choices)] end
        local budget = 0
        local function Reenter() if math.random(4) == 1 then CallAny() end end

        function CallAny()
            if budget == 0 then return end
            budget = budget - 1
            local member, a, b = Any(members), Any(numbers), Any(numbers)
            local arguments = member == "SetData" and {Cell, a, b, Reenter, Reenter} or Any({{}, {a}, {a}, {a, b}})
            pcall(function() List[member](List, unpack(arguments)) end)
        end
        Looper.OnFrame(function()
            budget = Calm and 0 or 20
            for _ = 1, 10 do CallAny() end
        end))");
    RunFrames(100);
    // A budget of 0 silences the callbacks still set on the list as well as the frame loop.
    Run("Calm = true");
    RunFrames(3);
    // An empty list and a jump to the start clear away what the random calls left, so the last
    // start can be judged like a first one.
    Run("List:SetData(Cell, 0, 7, nil)");
    Settle();
    JumpTo(0);
    Run("Start(Cell, Fill)");
    Settle();
    EXPECT_EQ(ErrorOf("CheckView()"), "");
}

INSTANTIATE_TEST_SUITE_P(EachKind, RecyclingListTest,
                         testing::Values("UIScrollGrid", "UIScrollViewEx", "UIScrollViewExEx"));

}  // namespace
}  // namespace orvane::test
