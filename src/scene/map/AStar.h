#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/values/Math.h"
#include "scene/map/Grid.h"

namespace orvane {

/// Finds walk paths on a grid: the straight line when it is clear, and otherwise a search within the start's area,
/// reduced to its corners and pulled tight. Main thread only.
///
/// A server may check a path by finding it again. So the order of the neighbours, the costs, the estimate, the order
/// among equal records and the limit must all stay as they are, although the paths are not always the shortest.
class AStar {
public:
    /// The most records that one search takes out of the open list.
    static constexpr int COST_MAXVALUE = 50000;

    explicit AStar(std::shared_ptr<const Grid> grid = nullptr) : grid_(std::move(grid)) {}

    /// Turns to another grid, and frees the tables that were sized for the last.
    void InitGrid(std::shared_ptr<const Grid> grid) { *this = AStar(std::move(grid)); }

    /// The points after the start, up to the target, all in grid coordinates; empty when there is no path. An end on a
    /// blocked cell moves to `Grid::AmendNode` of it. Throws without a grid.
    std::vector<engine::Vector2> FindPath(float startX, float startY, float endX, float endY);

private:
    /// A cell that the search has reached. None is ever reached twice.
    struct AStarNode {
        Cell cell;
        float g;               ///< the cost from the start
        std::uint32_t parent;  ///< an index into `nodes_`, where the start is first
    };

    /// The nodes that wait for their turn, by rising f: the cost from the start plus the estimate.
    class OpenList {
    public:
        bool IsEmpty() const { return first_ == entries_.size(); }
        void Clear();
        void Add(float f, std::uint32_t node);
        std::uint32_t TakeFirst() { return entries_[first_++].node; }

    private:
        struct Entry {
            float f;
            std::uint32_t node;
        };

        std::size_t PlaceFor(float f) const;

        std::vector<Entry> entries_;
        std::size_t first_ = 0;  ///< the entries before it are taken
    };

    void BeginSearch(Cell start);
    /// Answers the node from which the end was reached.
    std::optional<std::uint32_t> _SearchPath(const GridNode& start, const GridNode& end);
    /// A node, the corners on the way back from it, and the start.
    std::vector<GridNode> _GetPath(std::uint32_t last) const;
    /// The points of such a chain that cannot be cut off, from the start on and without it.
    std::vector<engine::Vector2> _OptimizationPath(const std::vector<GridNode>& chain) const;

    std::shared_ptr<const Grid> grid_;
    // Kept between searches, so that one allocates only when it outgrows all before it.
    std::vector<AStarNode> nodes_;
    OpenList openList_;
    std::vector<std::uint8_t> reached_;  ///< laid out like the grid's tables; 1 for the cells of `nodes_`
};

}  // namespace orvane
