#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scene/map/Grid.h"

namespace orvane {

/// Cells that open and close together, such as a gate's.
struct ObstacleInfo {
    int id = 0;
    std::vector<Cell> obstacles;
    bool isOpen = true;

    int num() const { return static_cast<int>(obstacles.size()); }
    std::string ToString() const;
};

/// The obstacle groups of one walk grid. Main thread only.
class MapObstacle {
public:
    /// Reads an obstacle file in place of the groups held. A cell that the grid has no node for gets a walkable one.
    /// Throws `ContentError` at a malformed record, which leaves no trace; the groups before it stay.
    void Init(std::shared_ptr<Grid> grid, std::string_view data);
    /// Forgets the groups. Their cells stay open or closed as they are.
    void Clear();

    /// Makes every cell of a group walkable, or blocked. An unknown id changes nothing.
    void ChangeObstacleState(int id, bool open);

    /// In the file's order.
    const std::vector<ObstacleInfo>& infos() const { return infos_; }
    std::string ToString() const;

private:
    ObstacleInfo TakeRecord(std::string_view& data) const;

    std::shared_ptr<Grid> grid_;
    std::vector<ObstacleInfo> infos_;
    std::unordered_map<int, std::size_t> indexOfId_;
};

}  // namespace orvane
