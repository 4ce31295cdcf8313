/*
 * Decodes a walk-grid file into a flat table of cell flags, with area ids in a second table laid
 * out alike, and answers questions of place, blockage and steering from the two. Loading runs in a
 * fixed order: the walkable bits, then the wall flags that depend on the neighbours' bits, then
 * the area ids. Lookups turn a coordinate into a row and column and hand out a copy, so a caller's
 * node does not follow later changes. CreateNode and SetWalkable keep the wall flags true
 * afterwards, for isBalkPath and GetOffsetEnable.
 */
#include "scene/map/Grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Format.h"
#include "engine/physics/Physics.h"
#include "io/LittleEndian.h"
#include "scene/map/MapTerrain.h"

namespace orvane {
namespace {

using engine::ContentError;
using engine::Format;
using engine::Vector2;
using engine::Vector3;

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kLeastAreaFileSize = 3;

/// The axes and diagonals, in the order that decides between equally near cells.
constexpr std::array<Cell, 8> kRays{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// Cell centres lie at the offset plus a whole number, so half a cell is added before rounding
// down: with offset 0, 2.4 gives 2 and 2.5 gives 3. A coordinate without an int index becomes the
// lowest int, which Contains refuses.
int ToIndex(float coordinate, float offset) {
    const float index = std::floor(coordinate - offset + Grid::GRID_SIZE_HALF);
    return engine::ToInt(index).value_or(std::numeric_limits<int>::min());
}

/// A direction in grid coordinates.
Vector2 Heading(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

std::string GridNode::ToString() const {
    return Format("GridNode[col={0},row={1},able={2}]", col, row, walkable);
}

Grid::Grid(std::string_view data, std::string_view areaData) {
    if (data.size() < kHeaderSize) throw ContentError("the walk grid ends inside its header");
    rows_ = Int32From(data);
    cols_ = Int32From(data.substr(4));
    // An empty side counts as 1, since the rim gives even a table of 0 rows two rows of storage.
    // The product is 64-bit, so it cannot overflow before the test.
    if (rows_ < 0 || cols_ < 0 || std::int64_t{std::max(rows_, 1)} * std::max(cols_, 1) > kMaxCells) {
        throw ContentError(Format("a walk grid cannot have {0} by {1} cells", rows_, cols_));
    }
    offset_ = Vector2(Int32From(data.substr(8)), Int32From(data.substr(12))) / 100.0F;

    ReadCells(data.substr(kHeaderSize));
    if (areaData.size() >= kLeastAreaFileSize) ReadAreas(areaData);
}

void Grid::ReadCells(std::string_view bits) {
    flags_.resize(IndexOf(rows_, cols_) + 1);
    areas_.resize(flags_.size());
    const int count = static_cast<int>(std::min(bits.size() * 8, static_cast<std::size_t>(rows_) * cols_));
    for (int bit = 0; bit < count; ++bit) {
        // Bits run from the lowest of each byte up, with the row changing fastest: in a table of 3
        // rows, bit 7 is row 1, column 2. A clear bit, or one beyond the file's end, leaves a cell
        // without a node, which SetWalkable cannot open.
        const bool set = (static_cast<unsigned char>(bits[bit / 8]) >> (bit % 8) & 1) != 0;
        if (set) flags_[IndexOf(bit % rows_, bit / rows_)] = kNode | kWalkable;
    }
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) NoteWalls(row, col);
    }
}

// Unlike the bits, the ids run along the columns of one row after another, and the n-th id belongs
// to the n-th walkable cell. So the walkable flags must be complete before this runs.
void Grid::ReadAreas(std::string_view areaData) {
    std::size_t offset = 0;
    for (std::size_t index = 0; index < flags_.size(); ++index) {
        if (!(flags_[index] & kWalkable)) continue;
        if (offset + 2 > areaData.size()) throw ContentError("the area ids end before the last walkable cell");
        areas_[index] = static_cast<std::int16_t>(Int32From(areaData.substr(offset, 2)));
        offset += 2;
    }
}

void Grid::NoteWalls(int row, int col) {
    if (!Has(row, col, kNode)) return;
    std::uint8_t& flags = flags_[IndexOf(row, col)];
    flags = balkRound(row, col, 1) ? flags | kBesideWall : flags & ~kBesideWall;
}

// Replaces whatever the cell held, its area included. The cell needs its own NoteWalls, because
// SetWalkable renews the wall flags of the neighbours only.
GridNode Grid::CreateNode(int row, int col) {
    if (!Contains(row, col)) throw std::out_of_range(Format("row {0}, column {1} is outside the walk grid", row, col));
    flags_[IndexOf(row, col)] = kNode | kCreated;
    areas_[IndexOf(row, col)] = 0;
    NoteWalls(row, col);
    SetWalkable(row, col, true);
    return *getNodeBy(row, col);
}

void Grid::SetWalkable(int row, int col, bool walkable) {
    if (!Has(row, col, kNode)) return;
    std::uint8_t& flags = flags_[IndexOf(row, col)];
    flags = walkable ? flags | kWalkable : flags & ~kWalkable;
    // A cell's own wall flag does not depend on whether it is walkable itself, so the eight
    // neighbours are enough.
    for (const Cell ray : kRays) NoteWalls(row + ray.row, col + ray.col);
}

int Grid::toRow(float x) const {
    return ToIndex(x, offset_.x);
}

int Grid::toCol(float y) const {
    return ToIndex(y, offset_.y);
}

std::optional<GridNode> Grid::getNodeBy(int row, int col) const {
    if (!Has(row, col, kNode)) return std::nullopt;
    Vector2 point = offset_ + Vector2(row, col);
    // With offset 0, a created node in row 3 has x 2.5 instead of 3, which toRow still maps to row
    // 3.
    if (Has(row, col, kCreated)) point -= GRID_SIZE_HALF;
    return GridNode{row, col, point, Has(row, col, kWalkable), areas_[IndexOf(row, col)]};
}

std::optional<GridNode> Grid::getAbleNode(std::int64_t row, std::int64_t col) const {
    if (!Has(row, col, kWalkable)) return std::nullopt;
    return getNodeBy(static_cast<int>(row), static_cast<int>(col));
}

std::optional<GridNode> Grid::getAbleNodeBy(float x, float y, bool* hasAmend) const {
    const std::optional<GridNode> node = getAbleNode(toRow(x), toCol(y));
    if (hasAmend) *hasAmend = !node;
    return node ? node : AmendNode(toRow(x), toCol(y));
}

std::optional<GridNode> Grid::AmendNode(int row, int col) const {
    // Distance counts steps, not metres, so a diagonal cell one step off comes before an axis cell
    // two steps off. The sums are 64-bit, so even the lowest int that toRow can answer does not
    // overflow.
    for (std::int64_t distance = 1; distance < rows_ + cols_; ++distance) {
        for (const Cell ray : kRays) {
            if (auto node = getAbleNode(row + ray.row * distance, col + ray.col * distance)) return node;
        }
    }
    return std::nullopt;
}

int Grid::GetPointAreaId(float x, float y) const {
    const std::optional<GridNode> node = getAbleNodeBy(x, y);
    return node ? node->areaid : 0;
}

bool Grid::balkRound(int row, int col, int r) const {
    const std::int64_t distance = r;
    return std::ranges::any_of(
        kRays, [&](Cell ray) { return !Has(row + ray.row * distance, col + ray.col * distance, kWalkable); });
}

bool Grid::CanWalkRound(int row, int col) const {
    if (!IsWalkable(row, col)) return false;
    const auto open = [&](int rowStep, int colStep) { return IsWalkable(row + rowStep, col + colStep); };
    if ((open(-1, 0) && open(1, 0)) || (open(0, -1) && open(0, 1))) return true;

    // Without a free line through the cell, each corner needs one open cell among its diagonal and
    // the two beside it. If only row - 1 and column - 1 are open on the axes, three corners pass
    // and the diagonal at row + 1, column + 1 decides.
    const auto cornerOpen = [&](int rowStep, int colStep) {
        return open(rowStep, colStep) || open(rowStep, 0) || open(0, colStep);
    };
    return cornerOpen(-1, -1) && cornerOpen(-1, 1) && cornerOpen(1, 1) && cornerOpen(1, -1);
}

bool Grid::isBalkPath(float sx, float sy, float tx, float ty, int areaId) const {
    const Vector2 line(tx - sx, ty - sy);
    // A line of 1.2 m makes 2.4 steps and so 3 probes, at 0.5, 1 and 1.5 m. A line of no length
    // has no probe and counts as clear; a NaN length fails the negated comparison below and counts
    // as blocked.
    const float steps = std::sqrt(line.x * line.x + line.y * line.y) / SEARCH_UNIT;
    // A line longer than this cannot stay on the grid.
    if (!(steps * SEARCH_UNIT <= static_cast<float>(rows_ + cols_))) return true;

    Vector2 probe(sx, sy);
    const Vector2 step = steps > 0 ? line / steps : Vector2();
    for (int left = static_cast<int>(std::ceil(steps)); left > 0; --left) {
        probe += step;
        const int row = toRow(probe.x);
        const int col = toCol(probe.y);
        if (!Has(row, col, kWalkable) || Has(row, col, kBesideWall)) return true;
        if (areaId != kAnyArea && areaId != areas_[IndexOf(row, col)]) return true;
    }
    return false;
}

bool Grid::isBalkPath(const GridNode& sNode, const GridNode& tNode) const {
    return isBalkPath(sNode.x(), sNode.y(), tNode.x(), tNode.y(), kAnyArea);
}

bool Grid::CheckInTerrain(float x, float z) {
    return engine::Physics::Cast({{x, 100, z}, -engine::kUp}, 200, AssetConst::PHY_LAYER()).has_value();
}

float Grid::_StandardAngle(float angle) {
    if (angle > 180) return angle - 360;
    return angle < -180 ? angle + 360 : angle;
}

Cell Grid::GetNodePosByAngelEx(int row, int col, float angle) {
    angle = _StandardAngle(angle);
    // The negated test also catches NaN, which _StandardAngle passes through, besides angles above
    // 540, which one turn does not bring back.
    if (!(angle <= 180)) {
        Logger::LogError(" angle 角度错误:{0}", angle);
        return {row, col};
    }
    // Each quarter is centred on an axis and owns its lower bound: -45 gives row + 1, and 45 gives
    // column + 1.
    if (angle < -135 || angle >= 135) return {engine::SaturateToInt(row - 1.0), col};
    if (angle < -45) return {row, engine::SaturateToInt(col - 1.0)};
    if (angle < 45) return {engine::SaturateToInt(row + 1.0), col};
    return {row, engine::SaturateToInt(col + 1.0)};
}

int Grid::GetNodeAngel(int row, int col, int tRow, int tCol) {
    const double radians = std::atan2(static_cast<double>(tCol) - col, static_cast<double>(tRow) - row);
    return static_cast<int>(radians * 180 / std::numbers::pi);
}

int Grid::_GetLeanAngel(int row, int col, int tRow, int tCol) const {
    for (const int side : {-1, 1}) {
        const auto next = [side](int index) { return engine::SaturateToInt(index + static_cast<double>(side)); };
        // From (5, 5) to (6, 5) the sides are (6, 4) and then (6, 6), so the lean is -45 before
        // 45.
        const Cell beside = row == tRow ? Cell{next(tRow), tCol} : Cell{tRow, next(tCol)};
        if (CanWalkRound(beside.row, beside.col)) return GetNodeAngel(row, col, beside.row, beside.col);
    }
    return GetNodeAngel(row, col, tRow, tCol);
}

// When the next cell along the nearest axis has room, the angle snaps to that axis: 30 becomes 0.
// If that cell is walkable but tight, the lean to one of its sides is taken when it is less than
// 90 degrees from the wish. Failing that, 30 turns to 90 if the cell there has room, and otherwise
// stays 30, as a wish within 9 degrees of the axis does at once.
float Grid::GetCanMoveAngel(float x, float y, float angle) const {
    const int row = toRow(x);
    const int col = toCol(y);
    const Cell target = GetNodePosByAngelEx(row, col, angle);
    if (target == Cell{row, col}) return angle;

    const auto straight = static_cast<float>(GetNodeAngel(row, col, target.row, target.col));
    if (CanWalkRound(target.row, target.col)) return straight;
    if (IsWalkable(target.row, target.col)) {
        const auto lean = static_cast<float>(_GetLeanAngel(row, col, target.row, target.col));
        if (lean != straight && std::abs(_StandardAngle(angle) - lean) < 90) return lean;
    }
    if (std::abs(angle - straight) <= 9) return angle;

    const float turned = angle - straight <= 0 ? straight - 90 : straight + 90;
    const Cell side = GetNodePosByAngelEx(row, col, turned);
    return CanWalkRound(side.row, side.col) ? turned : angle;
}

Vector3 Grid::GetOffsetEnable(Vector3 pt, int angle, float speed) const {
    constexpr float kProbeDistance = 2;
    for (std::int64_t off = 5; off <= 60; off += 5) {
        for (const std::int64_t tried : {angle - off, angle + off}) {
            const Vector2 heading = Heading(static_cast<float>(tried));
            const Vector2 probe = Vector2(pt.z, pt.x) + heading * kProbeDistance;
            const std::optional<GridNode> node = getNode(probe.x, probe.y);
            if (!node || !node->walkable || Has(node->row, node->col, kBesideWall)) continue;
            // The height is sampled at the probed cell, 2 m ahead, while x and z move by `speed`.
            const float height = MapTerrain::SampleTerrainPosition({node->y(), pt.y, node->x()}).y;
            return {pt.x + speed * heading.y, height, pt.z + speed * heading.x};
        }
    }
    return pt;
}

Vector3 Grid::GetWalkPoint(Vector3 spt, float angle, float dis) const {
    const Vector2 start(spt.z, spt.x);
    const Vector2 heading = Heading(angle);
    Vector2 reached = start;
    float walked = 0;
    for (int step = 1; walked < dis; ++step) {
        // For a `dis` of 1.2 the probes lie at 0.5, 1 and 1.2 m, each measured from the start so
        // that rounding does not add up.
        walked = std::min(static_cast<float>(step) * SEARCH_UNIT, dis);
        const Vector2 probe = start + heading * walked;
        const std::optional<GridNode> node = getAbleNode(toRow(probe.x), toCol(probe.y));
        if (!node) break;
        reached = node->point;
    }
    return {reached.y, 0, reached.x};
}

}  // namespace orvane
