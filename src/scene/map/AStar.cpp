/*
 * Finds a way over a walk grid as points that leave out the start. FindPath tries the straight
 * line first; when that is blocked, _SearchPath searches one area, _GetPath follows the parents
 * back from the goal, and _OptimizationPath drops corners that can be cut. `nodes_` outlives the
 * search, since _GetPath reads it and the next BeginSearch uses it to clear the marks.
 */
#include "scene/map/AStar.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace orvane {
namespace {

using engine::Vector2;

struct Step {
    int row;
    int col;
    float cost;
};

constexpr std::array<Step, 8> NEARBY{
    {{-1, -1, 14}, {0, -1, 10}, {1, -1, 14}, {1, 0, 10}, {1, 1, 14}, {0, 1, 10}, {-1, 1, 14}, {-1, 0, 10}}};
// Makes a straight step beside a wall cost 20 instead of 10, so that paths keep clear where they
// can.
constexpr float kWallCost = 10;
constexpr std::uint32_t kStartNode = 0;

}  // namespace

void AStar::OpenList::Clear() {
    entries_.clear();
    first_ = 0;
}

void AStar::OpenList::Add(float f, std::uint32_t node) {
    // A new node costs more than most that wait, so few entries move.
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(PlaceFor(f)), {f, node});
}

std::size_t AStar::OpenList::PlaceFor(float f) const {
    std::size_t low = first_;
    std::size_t high = entries_.size();
    if (low == high || f <= entries_[low].f) return low;
    if (f > entries_.back().f) return high;
    if (f == entries_.back().f) return high - 1;
    // Not `lower_bound`: the place among equals is wherever the halving first meets one.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        // With 10, 20, 20, 20, 30 waiting, a new 20 meets the middle one at once and takes place
        // 2, in front of it.
        if (f == entries_[middle].f) return middle;
        if (f < entries_[middle].f) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::vector<Vector2> AStar::FindPath(float startX, float startY, float endX, float endY) {
    if (!grid_) throw std::logic_error("there is no walk grid to find a path on");
    bool endMoved = false;
    const std::optional<GridNode> start = grid_->getAbleNodeBy(startX, startY);
    const std::optional<GridNode> end = grid_->getAbleNodeBy(endX, endY, &endMoved);
    if (!start || !end || start->Place() == end->Place()) return {};

    const Vector2 target = endMoved ? end->point : Vector2(endX, endY);
    if (!grid_->isBalkPath(startX, startY, target.x, target.y, start->areaid)) return {target};

    const std::optional<std::uint32_t> last = _SearchPath(*start, *end);
    if (!last) return {};
    std::vector<Vector2> path = _OptimizationPath(_GetPath(*last));
    path.push_back(target);
    return path;
}

void AStar::BeginSearch(Cell start) {
    reached_.resize(grid_->flags_.size());
    // Clears only the marks of the last search, which is cheaper than the whole grid; `nodes_`
    // must still belong to it.
    for (const AStarNode& node : nodes_) reached_[grid_->IndexOf(node.cell.row, node.cell.col)] = 0;
    reached_[grid_->IndexOf(start.row, start.col)] = 1;
    nodes_.assign(1, {start, 0, kStartNode});
    openList_.Clear();
    openList_.Add(0, kStartNode);
}

std::optional<std::uint32_t> AStar::_SearchPath(const GridNode& start, const GridNode& end) {
    if (start.areaid != end.areaid) return std::nullopt;
    BeginSearch(start.Place());

    // Held in locals, since a store through a byte pointer would have them all read again.
    const std::uint8_t* flags = grid_->flags_.data();
    const std::int16_t* areas = grid_->areas_.data();
    std::uint8_t* reached = reached_.data();
    const std::ptrdiff_t stride = grid_->Stride();

    for (int taken = 0; taken < COST_MAXVALUE && !openList_.IsEmpty(); ++taken) {
        const std::uint32_t parent = openList_.TakeFirst();
        // A copy, because adding nodes below may move the array.
        const AStarNode node = nodes_[parent];
        // The parent, since FindPath adds the target itself. Start and end are different cells
        // here, so there is one.
        if (node.cell == end.Place()) return node.parent;

        const std::size_t here = grid_->IndexOf(node.cell.row, node.cell.col);
        for (const Step& step : NEARBY) {
            const std::size_t next = here + step.row * stride + step.col;
            if (reached[next] || !(flags[next] & Grid::kWalkable) || areas[next] != start.areaid) continue;
            const Cell cell{node.cell.row + step.row, node.cell.col + step.col};
            const float g = node.g + step.cost + (flags[next] & Grid::kBesideWall ? kWallCost : 0);
            // Counted in cells while a step costs at least 10, so it never exceeds the real cost:
            // 3 rows and 4 columns give 7 against 52 or more.
            const int estimate = std::abs(cell.row - end.row) + std::abs(cell.col - end.col);
            openList_.Add(g + static_cast<float>(estimate), static_cast<std::uint32_t>(nodes_.size()));
            nodes_.push_back({cell, g, parent});
            // Marked when added, so a cell has one node and keeps its first parent, even if a
            // cheaper way turns up later.
            reached[next] = 1;
        }
    }
    return std::nullopt;
}

std::vector<GridNode> AStar::_GetPath(std::uint32_t last) const {
    std::vector<GridNode> chain;
    std::optional<Cell> run;
    for (std::uint32_t index = last;; index = nodes_[index].parent) {
        // The start is its own parent, so the step from it is none, which ends any run.
        const Cell cell = nodes_[index].cell;
        const Cell parent = nodes_[nodes_[index].parent].cell;
        const Cell step{parent.row - cell.row, parent.col - cell.col};
        // Keeps the cells where the direction changes, goal side first: of E, D, C, B, A with a
        // bend at C, it keeps E, C and A.
        if (step != run) chain.push_back(*grid_->getNodeBy(cell.row, cell.col));
        if (index == kStartNode) return chain;
        run = step;
    }
}

std::vector<Vector2> AStar::_OptimizationPath(const std::vector<GridNode>& chain) const {
    // The start alone means that the goal is next to it, and the target will be the whole path.
    if (chain.size() < 2) return {};
    std::vector<Vector2> points;
    const GridNode* anchor = &chain.back();
    for (std::size_t corner = chain.size() - 2; corner > 0; --corner) {
        // Tests the line past this corner to the one after it. If start S sees q but not L in the
        // chain L, q, p, S, then p is dropped and q kept, giving q, L.
        if (!grid_->isBalkPath(*anchor, chain[corner - 1])) continue;
        anchor = &chain[corner];
        points.push_back(anchor->point);
    }
    points.push_back(chain.front().point);
    return points;
}

}  // namespace orvane
