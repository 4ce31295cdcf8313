/*
 * Measures path finding against a plain flood of the same town, and safety lookups in a large zone
 * against those in a small one. The maps and points come from fixed seeds, so each run asks the
 * same questions. Each side also checks its answers inside the timed work.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Benchmark.h"
#include "scene/map/AStar.h"
#include "scene/map/MapSafetyArea.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::bench {
namespace {

constexpr int kSide = 220;

/// Buildings of uneven sizes in blocks of 20 m, inside a wall. Streets run between all of them.
walkmap::Picture Town() {
    walkmap::Picture town(kSide, '#' + std::string(kSide - 2, '.') + '#');
    town.front() = town.back() = std::string(kSide, '#');
    std::minstd_rand random(1);
    for (int top = 5; top < kSide; top += 20) {
        for (int left = 5; left < kSide; left += 20) {
            // From 5 to 11 cells. The last building starts at 205 and so ends at 215 at most,
            // which leaves 216 to 218 free before the wall at 219. The corners that the path joins
            // are therefore open in any town.
            const std::size_t width = 5 + random() % 7;
            const int depth = 5 + static_cast<int>(random() % 7);
            for (int row = top; row < top + depth; ++row) town[row].replace(left, width, width, '#');
        }
    }
    return town;
}

/// The least that any search of a map does: visit each cell once, and look at its eight neighbours.
class Flood {
public:
    // Cells are stored row by row, so the picture must be kSide wide for the steps to lead to
    // neighbours.
    explicit Flood(const walkmap::Picture& picture) {
        for (const std::string& row : picture) {
            for (const char cell : row) walkable_.push_back(cell != '#');
        }
        // Room for each cell once is enough, because a cell is marked as seen when it enters the
        // queue, not when it leaves.
        queue_.resize(walkable_.size());
    }

    // `start` must be an open cell. The neighbours need no check of range: only open cells are
    // queued, and the wall all round keeps their neighbours inside the map.
    std::size_t CountFrom(int start) {
        static constexpr std::array kSteps{-kSide - 1, -kSide, -kSide + 1, -1, 1, kSide - 1, kSide, kSide + 1};
        // A new copy for each flood, since the marks are cleared as it spreads.
        unseen_ = walkable_;
        std::uint8_t* unseen = unseen_.data();
        int* queue = queue_.data();
        std::size_t count = 0;
        queue[count++] = start;
        unseen[start] = 0;
        for (std::size_t taken = 0; taken < count; ++taken) {
            const int cell = queue[taken];
            for (const int step : kSteps) {
                if (!unseen[cell + step]) continue;
                unseen[cell + step] = 0;
                queue[count++] = cell + step;
            }
        }
        return count;
    }

private:
    std::vector<std::uint8_t> walkable_;
    std::vector<std::uint8_t> unseen_;
    std::vector<int> queue_;
};

const Benchmark kPathFind("path-find", 8, [] {
    const walkmap::Picture town = Town();
    AStar finder(std::make_shared<Grid>(walkmap::GridFile(town), walkmap::AreaFile(town)));
    Flood flood(town);
    // Both begin at cell (2, 2), which in the flood is 2 * 220 + 2 = 442. The flood has to reach
    // more than half of the 48,400 cells.
    return RatioInTurns([&] { Require(finder.FindPath(2, 2, kSide - 3, kSide - 3).size() > 2, "a path with corners"); },
                        [&] { Require(flood.CountFrom(2 * kSide + 2) > kSide * kSide / 2, "a flooded town"); });
});

/// Asks about points spread over a zone that is safe throughout, and as many beside it.
Work SafetyQuestions(int width, int depth) {
    const walkmap::SafetyExtent extent{{0, 0}, width + depth, {0, 0}, {width, depth}};
    const MapSafetyArea zone(walkmap::SafetyFile(extent, [](int, int) { return true; }));
    std::minstd_rand random(1);
    std::vector<engine::Vector3> points;
    while (points.size() < 100'000) {
        const engine::Vector3 inside(random() % width, 0, random() % depth);
        // The two points of a pair fall on either side of the edge. With a width of 10, the first
        // has x from 0.25 to 9.25, and the second from 11 to 20. So exactly half are safe.
        points.push_back(inside + 0.25F);
        points.push_back(inside + engine::Vector3(width + 1, 0, 0));
    }
    // Holds copies, as the work runs after this function has returned.
    return [zone, points] {
        std::size_t safe = 0;
        for (const engine::Vector3& point : points) safe += zone.IsInSafetyArea(point) ? 1 : 0;
        Require(safe == points.size() / 2, "half of the points are safe");
    };
}

// 100,000 cells against 100, with as many questions: the time of a lookup must hardly depend on
// the size of the zone.
const Benchmark kSafeZone("safe-zone", 1.5,
                          [] { return RatioInTurns(SafetyQuestions(400, 250), SafetyQuestions(10, 10)); });

}  // namespace
}  // namespace orvane::bench
