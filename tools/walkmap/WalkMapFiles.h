#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/map/Grid.h"

// Writers of a map's four files, which the client only reads. The sample, the tests and the benchmarks make maps.

namespace orvane::walkmap {

/// One text for each row, all of one length, with `kBlocked` where nobody walks.
using Picture = std::vector<std::string>;
inline constexpr char kBlocked = '#';

/// The offsets are the world z and x of the first cell's centre, in centimetres.
std::string GridFile(const Picture& picture, int offsetZ = 0, int offsetX = 0);

/// Cells that touch, even at a corner, share an area. Areas count from 1 in the order of their first cells.
std::string AreaFile(const Picture& picture);

/// One group of an obstacle file, which is a sequence of them.
std::string ObstacleRecord(int id, const std::vector<Cell>& cells);

/// The whole-metre points of the ground plane from `min` up to but excluding `max`, as (x, z).
struct SafetyExtent {
    glm::ivec2 center;
    int radius = 0;
    glm::ivec2 min;
    glm::ivec2 max;
};
std::string SafetyFile(const SafetyExtent& extent, const std::function<bool(int x, int z)>& isSafe);

}  // namespace orvane::walkmap
