/*
 * Reads obstacle records into groups, kept in file order with a map from id to position, and
 * switches a group by opening or blocking its cells in the shared grid. Init takes the data record
 * by record through TakeRecord and TakePair, which shorten the same view as they read.
 */
#include "scene/map/MapObstacle.h"

#include <utility>

#include "engine/core/objects/Data.h"
#include "engine/core/values/Format.h"
#include "io/LittleEndian.h"

namespace orvane {
namespace {

using engine::ContentError;
using engine::Format;

/// A record's head and each of its cells are two 32-bit numbers.
constexpr std::size_t kPairSize = 2 * kInt32Size;

std::pair<int, int> TakePair(std::string_view& data) {
    if (data.size() < kPairSize) throw ContentError("the obstacles end inside a record");
    const std::pair pair(Int32From(data), Int32From(data.substr(kInt32Size)));
    data.remove_prefix(kPairSize);
    return pair;
}

}  // namespace

std::string ObstacleInfo::ToString() const {
    return Format("[ObstacleInfo:id={0},num={1},isOpen={2}]", id, num(), isOpen);
}

void MapObstacle::Init(std::shared_ptr<Grid> grid, std::string_view data) {
    // Comes first because TakeRecord refuses any id that is still in the map.
    Clear();
    grid_ = std::move(grid);
    while (!data.empty()) {
        // The whole record is checked before the grid is touched, so a malformed one creates no
        // nodes. Cells that have a node keep their state.
        ObstacleInfo info = TakeRecord(data);
        for (const Cell cell : info.obstacles) {
            if (!grid_->getNodeBy(cell.row, cell.col)) grid_->CreateNode(cell.row, cell.col);
        }
        indexOfId_[info.id] = infos_.size();
        infos_.push_back(std::move(info));
    }
}

ObstacleInfo MapObstacle::TakeRecord(std::string_view& data) const {
    const auto [id, count] = TakePair(data);
    if (indexOfId_.contains(id)) throw ContentError(Format("obstacle {0} is there twice", id));
    // The count is held against the bytes left before any cell is read: with 20 bytes left, 2
    // cells fit and a count of 3 is refused.
    if (count < 0 || static_cast<std::size_t>(count) > data.size() / kPairSize) {
        throw ContentError(Format("obstacle {0} cannot have {1} cells", id, count));
    }
    ObstacleInfo info{id};
    while (info.num() < count) {
        const auto [row, col] = TakePair(data);
        if (!grid_->Contains(row, col)) throw ContentError(Format("obstacle {0} has a cell outside the grid", id));
        info.obstacles.push_back({row, col});
    }
    return info;
}

void MapObstacle::Clear() {
    infos_.clear();
    indexOfId_.clear();
}

void MapObstacle::ChangeObstacleState(int id, bool open) {
    const auto found = indexOfId_.find(id);
    if (found == indexOfId_.end()) return;
    ObstacleInfo& info = infos_[found->second];
    info.isOpen = open;
    // A cell that belongs to two groups takes the state of the one switched last.
    for (const Cell cell : info.obstacles) grid_->SetWalkable(cell.row, cell.col, open);
}

std::string MapObstacle::ToString() const {
    std::string text;
    for (const ObstacleInfo& info : infos_) text += info.ToString() + ",";
    return text;
}

}  // namespace orvane
