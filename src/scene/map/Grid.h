#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/values/Math.h"

namespace orvane {

/// A place in the walk grid's table, or outside it.
struct Cell {
    int row = 0;
    int col = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// A cell that has a node, as it was when it was looked up.
struct GridNode {
    int row = 0;
    int col = 0;
    engine::Vector2 point;  ///< in grid coordinates
    bool walkable = false;
    int areaid = 0;  ///< cells that a character can walk between share one

    float x() const { return point.x; }
    float y() const { return point.y; }
    Cell Place() const { return {row, col}; }
    std::string ToString() const;
};

/// The table of 1 m cells that says where on a map characters may walk. Main thread only.
///
/// Rows run along world z and columns along world x, so the grid coordinates (x, y) are the world's (z, x). A cell
/// without a node is blocked, and so is all that lies outside the table, as a coordinate that is not finite does.
/// Angles are degrees: 0 points along the rows' axis and 90 along the columns'.
class Grid {
public:
    static constexpr float SIDE_LENGTH = 1;
    /// The step of a probe along a line, in metres.
    static constexpr float SEARCH_UNIT = 0.5F;
    static constexpr float GRID_SIZE_HALF = SIDE_LENGTH / 2;
    static constexpr std::int64_t kMaxCells = 1 << 26;
    static constexpr int kAnyArea = -1;

    /// Reads a walk grid file and its area-id file, which counts as absent when it has fewer than 3 bytes. Throws
    /// `ContentError` when either is malformed.
    explicit Grid(std::string_view data, std::string_view areaData = {});

    /// The number of rows, and of columns.
    int gridWidth() const { return rows_; }
    int gridHeight() const { return cols_; }
    /// The world z of the centre of row 0, and the world x of the centre of column 0.
    float OffsetX() const { return offset_.x; }
    float OffsetY() const { return offset_.y; }

    /// Puts a walkable node of area 0 into a cell of the table. Its point lies half a metre below the cell's centre on
    /// both axes; servers that check paths expect it there.
    GridNode CreateNode(int row, int col);
    /// Opens or blocks a cell that has a node.
    void SetWalkable(int row, int col, bool walkable);

    int toRow(float x) const;
    int toCol(float y) const;
    bool Contains(std::int64_t row, std::int64_t col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }
    std::optional<GridNode> getNodeBy(int row, int col) const;
    std::optional<GridNode> getNode(float x, float y) const { return getNodeBy(toRow(x), toCol(y)); }
    std::optional<GridNode> getAbleNode(std::int64_t row, std::int64_t col) const;
    /// The walkable cell under a point, or else `AmendNode` of that cell, which `hasAmend` then tells.
    std::optional<GridNode> getAbleNodeBy(float x, float y, bool* hasAmend = nullptr) const;
    /// The nearest walkable cell on the axes and diagonals through a cell. What lies between those rays is not seen.
    std::optional<GridNode> AmendNode(int row, int col) const;
    /// The area of `getAbleNodeBy`; 0 when there is none.
    int GetPointAreaId(float x, float y) const;

    bool IsWalkable(int row, int col) const { return Has(row, col, kWalkable); }
    bool IsWalkable(float x, float y) const { return IsWalkable(toRow(x), toCol(y)); }
    bool IsWalkable(engine::Vector2 point) const { return IsWalkable(point.x, point.y); }
    /// Takes (x, z) as grid coordinates, unlike `MapTerrain::IsWalkable`; callers swap the axes themselves.
    bool IsWalkable(engine::Vector3 point) const { return IsWalkable(point.x, point.z); }
    /// Whether any of the eight cells that lie `r` away on the axes and diagonals is blocked.
    bool balkRound(int row, int col, int r) const;
    /// Whether a character can stand and turn in a cell.
    bool CanWalkRound(int row, int col) const;
    /// Whether a straight line meets a cell that is blocked, beside a blocked one, or of another area. The start is
    /// not probed, and the last probe may lie up to a step beyond the end.
    bool isBalkPath(float sx, float sy, float tx, float ty, int areaId) const;
    bool isBalkPath(const GridNode& sNode, const GridNode& tNode) const;

    /// Whether there is ground within 100 m of height 0 at the world's (x, z).
    static bool CheckInTerrain(float x, float z);
    static bool CheckInTerrain(engine::Vector3 point) { return CheckInTerrain(point.x, point.z); }

    /// Turns an angle that lies beyond 180 degrees either way by a whole turn, once.
    static float _StandardAngle(float angle);
    /// The neighbour along an axis that lies nearest to a direction; the cell itself, with an error line, for an angle
    /// that is none.
    static Cell GetNodePosByAngelEx(int row, int col, float angle);
    /// The direction from one cell to another, cut to whole degrees.
    static int GetNodeAngel(int row, int col, int tRow, int tCol);
    /// The direction from a cell to the first side of a neighbour, across the step, where a character can stand; to the
    /// neighbour itself when neither side will do.
    int _GetLeanAngel(int row, int col, int tRow, int tCol) const;
    /// The direction in which a character at a grid point can move when it wants to go in `angle`.
    float GetCanMoveAngel(float x, float y, float angle) const;
    /// A world point moved by `speed`, 5 to 60 degrees off the heading, to the side that is free first; `pt` itself
    /// when neither is.
    engine::Vector3 GetOffsetEnable(engine::Vector3 pt, int angle, float speed) const;
    /// The world point, at height 0, of the last cell that a walk of up to `dis` metres passes before it is blocked.
    engine::Vector3 GetWalkPoint(engine::Vector3 spt, float angle, float dis) const;

private:
    friend class AStar;

    enum Flag : std::uint8_t { kNode = 1, kWalkable = 2, kBesideWall = 4, kCreated = 8 };

    /// The tables have a rim of blocked cells, so that the neighbours of any cell are read without a bounds test.
    int Stride() const { return cols_ + 2; }
    std::size_t IndexOf(std::int64_t row, std::int64_t col) const { return (row + 1) * Stride() + col + 1; }
    bool Has(std::int64_t row, std::int64_t col, Flag flag) const {
        return Contains(row, col) && (flags_[IndexOf(row, col)] & flag) != 0;
    }

    void ReadCells(std::string_view bits);
    void ReadAreas(std::string_view areaData);
    void NoteWalls(int row, int col);

    int rows_ = 0;
    int cols_ = 0;
    engine::Vector2 offset_;
    std::vector<std::uint8_t> flags_;  ///< `kBesideWall` is kept true to the neighbours for every cell with a node
    std::vector<std::int16_t> areas_;
};

}  // namespace orvane
