/*
 * Checks AStar against a second, plain finder on random maps whose gates change between queries,
 * and checks the limit on the length of a search. PlainFinder turns both points into cells, tries
 * the straight line, and only then searches, reduces the cells to corners and drops the corners
 * that a clear line can skip. Paths are compared for exact equality, so the order of neighbours,
 * the handling of ties and the way floats are added up all belong to the contract.
 */
#include <cmath>
#include <deque>
#include <random>

#include "scene/map/AStar.h"
#include "scene/map/MapObstacle.h"
#include "support/EngineTest.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::test {
namespace {

using engine::Vector2;
using Path = std::vector<Vector2>;

/// The finder as a server would write it from its description: slow, and sharing nothing with `AStar` but the grid's
/// cell lookups.
class PlainFinder {
public:
    explicit PlainFinder(const Grid& grid) : grid_(grid) {}

    Path Find(Vector2 from, Vector2 to) {
        bool moved = false;
        const auto start = grid_.getAbleNodeBy(from.x, from.y);
        const auto end = grid_.getAbleNodeBy(to.x, to.y, &moved);
        if (!start || !end || start->Place() == end->Place()) return {};
        // The goal was not in a usable cell, so the path ends at the point of the cell found in
        // its place.
        if (moved) to = end->point;
        if (!IsBlocked(from, to, start->areaid)) return {to};

        const Record* last = Search(*start, *end);
        if (!last) return {};
        // The goal's own record is left out because to stands in for it. Start and end are
        // different cells here, so last has a parent.
        Path path = Tighten(Chain(last->parent));
        path.erase(path.begin());
        path.push_back(to);
        return path;
    }

private:
    struct Record {
        GridNode node;
        float g;
        float f;
        const Record* parent;
    };

    // Samples the line every half unit, beginning half a unit after from, so the starting cell
    // itself is not tested. A length of 1.2 gives a count of 2.4 and three samples, at 0.5, 1 and
    // 1.5, the last one past the goal. Equal points give no sample and count as clear. An area of
    // -1 accepts cells of every area.
    bool IsBlocked(Vector2 from, Vector2 to, int area) const {
        const Vector2 line = to - from;
        const float count = 2 * std::sqrt(line.x * line.x + line.y * line.y);
        for (float left = count; left > 0; --left) {
            from += line / count;
            const auto node = grid_.getNode(from.x, from.y);
            if (!node || !node->walkable || (area != -1 && area != node->areaid)) return true;
            if (grid_.balkRound(node->row, node->col, 1)) return true;
        }
        return false;
    }

    const Record* Search(const GridNode& start, const GridNode& end) {
        // Row step, column step and cost. The order decides which of two equal routes is found, so
        // it cannot be changed on one side only.
        static constexpr int kSteps[8][3] = {{-1, -1, 14}, {0, -1, 10}, {1, -1, 14}, {1, 0, 10},
                                             {1, 1, 14},   {0, 1, 10},  {-1, 1, 14}, {-1, 0, 10}};
        // gridWidth counts rows and gridHeight columns. 1 marks a taken cell and 99 a waiting one;
        // both are skipped later, so a cell keeps its first parent even if a cheaper way to it
        // turns up.
        std::vector<std::string> seen(grid_.gridWidth(), std::string(grid_.gridHeight(), 0));
        open_ = {&records_.emplace_back(Record{start, 0, 0, nullptr})};
        for (int taken = 0; taken < 50000 && !open_.empty(); ++taken) {
            const Record* current = open_.front();
            open_.erase(open_.begin());
            seen[current->node.row][current->node.col] = 1;
            if (current->node.Place() == end.Place()) return current;
            for (const auto& [rowStep, colStep, cost] : kSteps) {
                const auto node = grid_.getAbleNode(current->node.row + rowStep, current->node.col + colStep);
                if (!node || seen[node->row][node->col] || node->areaid != start.areaid) continue;
                // A cell beside a blocked one costs 10 more, so a straight step along a wall
                // counts 20 and routes prefer open ground.
                const float g = current->g + cost + (grid_.balkRound(node->row, node->col, 1) ? 10 : 0);
                // The estimate counts cells while a step costs at least 10, so it does little more
                // than order cells of similar cost.
                const float f = g + std::abs(node->row - end.row) + std::abs(node->col - end.col);
                open_.insert(open_.begin() + Place(f), &records_.emplace_back(Record{*node, g, f, current}));
                seen[node->row][node->col] = 99;
            }
        }
        return nullptr;
    }

    // Finds where f goes in the sorted open list. Ties depend on the bisection: in 10, 20, 20, 20,
    // 30 a new 20 hits the middle at once and goes to index 2, between its equals. An f equal to
    // the last entry goes just before it. The cell taken next, and so the path, hangs on this.
    int Place(float f) const {
        const int count = static_cast<int>(open_.size());
        if (count == 0 || f <= open_.front()->f) return 0;
        if (f > open_.back()->f) return count;
        if (f == open_.back()->f) return count - 1;
        int low = 0;
        for (int high = count;;) {
            const int middle = low + (high - low) / 2;
            if (f == open_[middle]->f) return middle;
            if (f < open_[middle]->f) {
                if (high - low < 2) break;
                high = middle;
            } else {
                low = middle + 1;
                if (low == high) break;
            }
        }
        return f > open_[low]->f ? low + 1 : low;
    }

    // Walks from a record back to the start and keeps a point wherever the direction changes, goal
    // side first. Cells (0,0), (0,1), (0,2), (1,2) give (1,2), (0,2), (0,0).
    static Path Chain(const Record* current) {
        const auto stepFrom = [](const Record* record) {
            return Cell{record->parent->node.row - record->node.row, record->parent->node.col - record->node.col};
        };
        Path chain;
        while (current->parent) {
            chain.push_back(current->node.point);
            const Cell step = stepFrom(current);
            do current = current->parent;
            while (current->parent && stepFrom(current) == step);
        }
        chain.push_back(current->node.point);
        return chain;
    }

    Path Tighten(const Path& chain) const {
        Path points{chain.back()};
        // With a single point, size() - 2 below would wrap around to a huge index.
        if (chain.size() == 1) return points;
        for (std::size_t j = chain.size() - 2; j >= 1; --j) {
            // A corner is kept only if the line from the last kept point to the corner after it is
            // blocked.
            if (IsBlocked(points.back(), chain[j - 1], -1)) points.push_back(chain[j]);
        }
        points.push_back(chain.front());
        return points;
    }

    const Grid& grid_;
    // A deque, because parent and open_ point at the records and growing at the end must not move
    // them.
    std::deque<Record> records_;
    std::vector<const Record*> open_;
};

class AStarRandomMapTest : public testing::TestWithParam<int> {
protected:
    static constexpr int kRows = 26;
    static constexpr int kCols = 34;

    int Below(int limit) { return static_cast<int>(random_() % limit); }

    std::vector<Cell> RandomBlock(int largest) {
        const Cell corner{Below(kRows), Below(kCols)};
        // Clipping to the map still leaves at least one cell, since the end is always past the
        // corner.
        const Cell end{std::min(corner.row + 1 + Below(largest), kRows),
                       std::min(corner.col + 1 + Below(largest), kCols)};
        std::vector<Cell> cells;
        for (int row = corner.row; row < end.row; ++row) {
            for (int col = corner.col; col < end.col; ++col) cells.push_back({row, col});
        }
        return cells;
    }

    /// Up to 2 m outside the map.
    Vector2 RandomPoint() { return Vector2(Below(kRows * 100 + 400), Below(kCols * 100 + 400)) / 100.0F - 2.5F; }

    std::minstd_rand random_{static_cast<unsigned>(GetParam())};
};

TEST_P(AStarRandomMapTest, AgreesWithThePlainFinderWhileGatesOpenAndClose) {
    walkmap::Picture picture(kRows, std::string(kCols, '.'));
    for (int building = 0; building < 6 * GetParam(); ++building) {
        for (const Cell cell : RandomBlock(6)) picture[cell.row][cell.col] = '#';
    }
    // Without area ids, the cells that the gates add can be walked through.
    const std::string areas = GetParam() % 2 ? walkmap::AreaFile(picture) : "";
    const auto grid = std::make_shared<Grid>(walkmap::GridFile(picture, 37, -12), areas);
    std::string records;
    for (int id = 0; id < 8; ++id) records += walkmap::ObstacleRecord(id, RandomBlock(7));
    MapObstacle gates;
    gates.Init(grid, records);

    // This finder lives through all the queries, so anything it kept from an earlier state of the
    // gates would show as a difference; the plain one starts afresh each time.
    AStar finder(grid);
    int withCorners = 0;
    for (int query = 0; query < 80; ++query) {
        gates.ChangeObstacleState(Below(8), Below(3) > 0);
        const Vector2 from = RandomPoint();
        const Vector2 to = RandomPoint();
        const Path path = finder.FindPath(from.x, from.y, to.x, to.y);
        ASSERT_EQ(path, PlainFinder(*grid).Find(from, to)) << "query " << query;
        withCorners += path.size() > 2 ? 1 : 0;
    }
    // Guards against maps on which nearly every query is a straight line or has no path. A path
    // with more than two points has a corner besides the goal and the cell before it.
    EXPECT_GT(withCorners, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AStarRandomMapTest, testing::Range(1, 7));

TEST(AStarTest, TheSearchGivesUpAfterFiftyThousandCells) {
    // In a corridor one cell wide every line is blocked, and the search takes the cells one by one.
    AStar finder(std::make_shared<Grid>(walkmap::GridFile({std::string(50001, '.')})));

    // The start counts as taken too, so cell 49999 is the 50000th and the last within reach. The
    // straight run leaves only the cell before the goal and the goal.
    EXPECT_THAT(finder.FindPath(0, 0, 0, 49999), ElementsAre(Vector2(0, 49998), Vector2(0, 49999)));
    EXPECT_THAT(finder.FindPath(0, 0, 0, 50000), IsEmpty());
}

}  // namespace
}  // namespace orvane::test
