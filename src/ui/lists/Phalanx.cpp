/*
 * Fills a grid by reusing the cells in items_ and making or destroying the difference. Each Build
 * puts a fresh number into its Order. Attaching, activating or binding a cell can run component
 * code that starts another Build, so the loops compare that number with buildCount_ before they go
 * on. Missing cells are made at once, or in timed groups by a routine that owns its Order.
 */
#include "ui/lists/Phalanx.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Platform.h"
#include "engine/script/ScriptLog.h"
#include "engine/widgets/AddChild.h"

namespace orvane {

using namespace engine;

void LuaPhalanxItem::SetData(ScriptValue data) {
    if (!data.IsNil() && data.Type() != ScriptValue::Kind::Table) throw std::invalid_argument("the data is no table");
    _data = std::move(data);
    // Nil empties the item without writing a line.
    if (_data.IsNil()) return;
    const ScriptValue name = _data.At("name");
    Log::Plain("{0}luaTable{1}", Name(), name.IsNil() ? "" : name.ToString());
}

void Phalanx::OnCreate() {
    if (cellTemplate) cellTemplate->SetActive(false);
}

void LuaAsynPhalanx::OnCreate() {
    if (!cellTemplate) ScriptLog::Error("{0}template为空", Name());
    Phalanx::OnCreate();
}

/// What one build has to make.
struct AsynPhalanx::Order {
    unsigned number;
    int cellCount;
    bool rowFirst;
    int perLine;
    Attach attach;
    Bind bind;
};

void AsynPhalanx::Build(int rows, int columns, std::size_t dataCount, Attach attach, Bind bind) {
    // Copies that were saved with the content while it was being laid out.
    if (buildCount_ == 0 && Platform::Kind() == PlatformKind::Editor) KeepCells(0);
    maxRows = rows;
    maxColumns = columns;
    // As doubles, two large ints do not overflow when multiplied, and negative ones count as 0. A
    // grid of 4 by 4 with 10 data items gets 10 cells.
    const double cells = static_cast<double>(std::max(rows, 0)) * std::max(columns, 0);
    Order order{.number = ++buildCount_,
                .cellCount = SaturateToInt(std::min(cells, static_cast<double>(dataCount))),
                .rowFirst = isRowFirst,
                .perLine = isRowFirst ? columns : rows,
                .attach = std::move(attach),
                .bind = std::move(bind)};

    if (CellCount() >= order.cellCount) {
        KeepCells(order.cellCount);
        return Rebind(order, false);
    }
    if (!cellTemplate) return;
    Rebind(order, true);
    if (asynCount <= 0) {
        while (NeedsCell(order)) MakeCell(order);
    } else if (IsCurrent(order)) {
        Start(MakeCellsInGroups(std::move(order)));
    }
}

bool AsynPhalanx::IsCurrent(const Order& order) const {
    return IsAlive() && order.number == buildCount_;
}

void AsynPhalanx::KeepCells(int count) {
    // Cells go from the back, so those that stay keep their index.
    for (; CellCount() > count; items_.pop_back()) {
        if (items_.back()) items_.back()->Destroy();
    }
}

void AsynPhalanx::Rebind(const Order& order, bool attach) {
    for (int index = 0; index < CellCount() && IsCurrent(order); ++index) {
        // A copy of the reference, because attach or bind may start a Build that changes items_.
        const Ref<SceneObject> cell = items_[index];
        if (cell && attach) order.attach(*cell);
        if (cell && IsCurrent(order)) order.bind(*cell, index);
    }
}

bool AsynPhalanx::NeedsCell(const Order& order) const {
    return IsCurrent(order) && cellTemplate && CellCount() < order.cellCount;
}

void AsynPhalanx::MakeCell(const Order& order) {
    const int index = CellCount();
    const int line = index / order.perLine;
    const int place = index % order.perLine;
    const glm::ivec2 at = order.rowFirst ? glm::ivec2(place, line) : glm::ivec2(line, place);
    const Vector2 position = Vector2(cellTemplate->LocalPosition()) + spacing * Vector2(at.x, -at.y);

    // Listed before any of its components runs, so that a build which one of them starts counts it.
    const Ref<SceneObject> cell = items_.emplace_back(AddChild(Owner(), *cellTemplate));
    if (!cell) return;
    cell->SetName(Format("{0}_{1}_{2}", cell->Name(), at.y, at.x));
    cell->SetLocalPosition(Vector3(position, 0));
    order.attach(*cell);
    if (cell) cell->SetActive(true);
    // The steps above may have destroyed the cell or started a newer Build, whose data this order
    // must not overwrite.
    if (cell && IsCurrent(order)) order.bind(*cell, index);
}

Routine AsynPhalanx::MakeCellsInGroups(Order order) {
    for (int inGroup = 0; NeedsCell(order);) {
        MakeCell(order);
        // From an empty grid with firstCount 5 and asynCount 2, the pauses come after 5, 7 and 9
        // cells. Cells that existed before count towards firstCount.
        if (++inGroup < asynCount || CellCount() < firstCount) continue;
        inGroup = 0;
        // A Build started during this wait changes buildCount_, and NeedsCell then ends the loop.
        co_await Seconds(asynTime);
    }
}

Vector3 AsynPhalanx::Home() {
    if (!home_) home_ = Owner().LocalPosition();
    return *home_;
}

void AsynPhalanx::Align(int axis, float share) {
    // The rows are not those of the grid as built, and the screens' home positions allow for that.
    const Vector2 cells(std::min(maxColumns, CellCount()), CellCount() <= maxColumns ? CellCount() : maxRows);
    const Vector3 home = Home();
    Vector3 position = Owner().LocalPosition();
    // Measured from home, so repeated calls do not add up: 4 columns spaced 100 apart with share
    // 0.5 move x by -150.
    position[axis] = home[axis] - spacing[axis] * (cells[axis] - 1) * share;
    Owner().SetLocalPosition(position);
}

}  // namespace orvane
