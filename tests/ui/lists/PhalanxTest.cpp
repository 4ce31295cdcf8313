/*
 * Tests AsynPhalanx, which fills a grid with copies of a cell template, at once or spread over
 * frames, and hands each cell its data. Build sends numbers into cells of NumberCell, and Cells
 * reads them back as name and number. A grid keeps its cells between builds, so the tests mostly
 * build twice or more and compare what stayed. The last test covers the variants that Lua uses.
 */
#include "support/ScriptTest.h"
#include "ui/lists/Phalanx.h"

namespace orvane::test {
namespace {

using namespace engine;

class NumberCell final : public Component, public IAsynPhalanxItem<int> {
public:
    const int& data() const override { return number_; }
    void SetData(int number) override {
        number_ = number;
        // The hook comes last because it may rebuild or destroy the grid, and this cell with it.
        if (onSet) onSet(number);
    }

    // One hook serves all cells, since the grid creates them itself and a test has no earlier
    // chance to reach them.
    static inline std::function<void(int)> onSet;

private:
    // A value no test passes in, so a cell that was never filled stands out.
    int number_ = -1;
};

class PhalanxTest : public ScriptTest {
protected:
    explicit PhalanxTest(PlatformKind platform = PlatformKind::Android) : ScriptTest(platform) {
        grid_->cellTemplate = SceneObject::Create("Cell");
        // The odd position shows up in the cells as an offset, and the inactive template proves
        // that the cells are switched on.
        grid_->cellTemplate->SetLocalPosition({5, 7, 9});
        grid_->cellTemplate->SetActive(false);
    }

    /// With the numbers from `first` on.
    void Build(int rows, int columns, int count, int first = 0) const {
        std::vector<int> numbers;
        while (std::ssize(numbers) < count) numbers.push_back(first++);
        // The vector ends with this call while a spread build goes on, so the grid cannot rely on
        // the caller's numbers.
        grid_->Build<NumberCell, int>(rows, columns, numbers);
    }

    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (const auto& cell : grid_->items()) {
            cells.push_back(Format("{0}={1}", cell->Name(), cell->Get<NumberCell>()->data()));
        }
        return cells;
    }

    Ref<AsynPhalanx> grid_ = SceneObject::Create("Grid")->Add<AsynPhalanx>();
};

TEST_F(PhalanxTest, KeepsItsCellsAndMakesOnlyTheDifference) {
    Build(2, 3, 2);
    const Ref<SceneObject> first = grid_->items()[0];
    // Of 99 numbers just the 2 * 3 that fit are used.
    Build(2, 3, 99, 10);
    EXPECT_THAT(Cells(),
                ElementsAre("Cell_0_0=10", "Cell_0_1=11", "Cell_0_2=12", "Cell_1_0=13", "Cell_1_1=14", "Cell_1_2=15"));
    EXPECT_EQ(grid_->items()[0], first);
    // Column 2 and row 1 at steps of 100, from the template's 5 and 7: 5 + 200 = 205 and 7 - 100 =
    // -93. The depth of 9 is not taken over.
    EXPECT_EQ(grid_->items()[5]->LocalPosition(), Vector3(205, -93, 0));
    EXPECT_TRUE(grid_->items()[5]->IsActive());

    Build(2, 3, 1, 20);
    // The surplus cells need a frame before they are gone from the children.
    RunFrames();
    EXPECT_THAT(Cells(), ElementsAre("Cell_0_0=20"));
    EXPECT_EQ(grid_->Owner().Children().size(), 1);

    // The numbers now run down a column before they move to the next one; the names still give
    // row, then column.
    grid_->isRowFirst = false;
    Build(2, 3, 3);
    EXPECT_THAT(Cells(), ElementsAre("Cell_0_0=0", "Cell_1_0=1", "Cell_0_1=2"));
    // Two negative counts have a positive product of 6, which must not pass for a size.
    Build(-2, -3, 3);
    EXPECT_THAT(Cells(), IsEmpty());
}

class PhalanxEditorTest : public PhalanxTest {
protected:
    PhalanxEditorTest() : PhalanxTest(PlatformKind::Editor) {}
};

TEST_F(PhalanxEditorTest, OnlyTheFirstBuildReplacesTheCellsThatCameWithTheContent) {
    Build(1, 2, 2);
    // The clone arrives with two finished cells, as content saved with a grid would.
    grid_ = grid_->Owner().Clone()->Get<AsynPhalanx>();
    ASSERT_EQ(grid_->items().size(), 2);
    const Ref<SceneObject> saved = grid_->items()[0];
    Build(1, 2, 2);
    const Ref<SceneObject> made = grid_->items()[0];
    Build(1, 2, 2, 10);
    RunFrames();
    // The first build threw the saved cell away, while the second kept the one made by the first.
    EXPECT_FALSE(saved);
    EXPECT_TRUE(made);
    EXPECT_THAT(Cells(), ElementsAre("Cell_0_0=10", "Cell_0_1=11"));
}

TEST_F(PhalanxTest, SpreadsABuildUntilANewerOneBegins) {
    grid_->firstCount = 6;
    grid_->asynCount = 2;
    // Six cells come at once and two more every four frames, so there are still 6 after three
    // frames and 8 after five.
    grid_->asynTime = 4 * kStep;
    Build(4, 4, 16);
    EXPECT_EQ(grid_->items().size(), 6);
    RunFrames(3);
    EXPECT_EQ(grid_->items().size(), 6);
    RunFrames(2);
    EXPECT_EQ(grid_->items().size(), 8);
    Build(4, 4, 7);
    // Twenty frames would let the older build reach its 16 cells if it were still running.
    RunFrames(20);
    EXPECT_EQ(grid_->items().size(), 7);
}

TEST_F(PhalanxTest, ACellMayRebuildOrDestroyTheGrid) {
    NumberCell::onSet = [&](int number) {
        // This happens inside the fourth cell of nine; the outer build must then stop, or it would
        // add its own cells to the two new ones.
        if (number == 3) Build(1, 4, 2, 10);
        // Here the grid itself disappears while its build is still on the stack.
        if (number == 23) grid_->Owner().DestroyNow();
    };
    Build(4, 4, 9);
    EXPECT_THAT(Cells(), ElementsAre("Cell_0_0=10", "Cell_0_1=11"));
    Build(4, 4, 9, 20);
    EXPECT_FALSE(grid_);
}

TEST_F(PhalanxTest, AlignsFromItsHome) {
    grid_->Owner().SetLocalPosition({10, 20, 30});
    Build(3, 4, 6);
    // Steps of 100 over 4 columns and 3 rows span 300 and 200; the size of the grid counts, not
    // the two rows in use. Half gives 10 - 150 = -140 and 20 - 100 = -80, the whole gives -290 and
    // -180. Middle is applied twice to show that shifts start from home and do not add up, and
    // each alignment leaves the other axis alone.
    const std::pair<void (AsynPhalanx::*)(), Vector3> steps[] = {
        {&AsynPhalanx::AlignMiddle, {-140, 20, 30}},   {&AsynPhalanx::AlignMiddle, {-140, 20, 30}},
        {&AsynPhalanx::AlignCenter, {-140, -80, 30}},  {&AsynPhalanx::AlignRight, {-290, -80, 30}},
        {&AsynPhalanx::AlignBottom, {-290, -180, 30}}, {&AsynPhalanx::AlignHomePosition, {10, 20, 30}}};
    for (const auto& [align, position] : steps) {
        std::invoke(align, *grid_);
        EXPECT_EQ(grid_->Owner().LocalPosition(), position);
    }
}

TEST_F(PhalanxTest, TheScriptsGetSettingsAndAHolderOfTables) {
    Run(R"(local object = SceneObject("Stock")
           Grid, Item = object:AddComponent("LuaAsynPhalanx"), object:AddComponent("LuaPhalanxItem")
           Grid.template = object
           Item.data = {name = "Sword"})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Stocktemplate为空"));
    // The line joins the object's name, a fixed word and the name field of the table.
    EXPECT_THAT(TakeLines(), Contains("StockluaTableSword"));
    EXPECT_TRUE(Eval<bool>("Grid.maxRows == 4 and #Grid.items == 0 and Item._data.name == 'Sword'"));
    // The holder takes tables; a plain number raises an error in the script.
    EXPECT_THAT(ErrorOf("Item.data = 3"), HasSubstr("no table"));
}

}  // namespace
}  // namespace orvane::test
