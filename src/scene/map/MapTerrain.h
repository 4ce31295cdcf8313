#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Math.h"
#include "scene/map/AStar.h"
#include "scene/map/Grid.h"
#include "scene/map/MapObstacle.h"
#include "scene/map/MapSafetyArea.h"

namespace orvane {

/// The walk map of the current map, asked in world coordinates, and the height of its ground. Main thread only.
///
/// A map's files are the assets "Terrains/" + its id + a suffix. Before the first `InitTerrain` a question with a
/// plain "no" answers that, and the others throw.
class MapTerrain {
public:
    static constexpr std::string_view OBSTACLE_FLG = "_obstacle";
    static constexpr std::string_view SAFETYAREA_FLG = "_safety";
    static constexpr std::string_view GRASS_FLG = "_grass";
    static constexpr std::string_view AREAID_FLG = "_areaid";

    static MapTerrain& GetInstance();

    /// Takes a new grid, and drops the last map's obstacles and safe zone. Throws when the grid is missing or
    /// malformed, and then nothing has changed.
    void InitTerrain(std::string_view terrainFile, std::string_view curMapSceneId);
    /// Takes the map's obstacle groups, if it has any. Throws when they are malformed.
    void InitObstacle(std::string_view curMapSceneId);
    /// Takes the map's safe zone, and answers whether it has one. Throws when that is malformed.
    bool InitSafetyArea(std::string_view curMapSceneId);
    void ChangeObstacleState(int id, bool open);

    /// Null before the first `InitTerrain`, and while no obstacles are loaded.
    const std::shared_ptr<Grid>& grid() const { return grid_; }
    const std::shared_ptr<MapObstacle>& obstacle() const { return obstacle_; }
    /// The one finder, which turns to each new grid.
    AStar& astar() { return astar_; }

    bool IsWalkable(engine::Vector3 pt) const;
    /// Whether a character can stand and turn there.
    bool IsWalkRound(engine::Vector3 pt) const;
    /// Whether both points lie in one walkable cell.
    bool CanWalkTo(engine::Vector3 src, engine::Vector3 to) const;
    /// Whether both points lie in one cell that has a node.
    bool IsInSameGrid(engine::Vector3 pos1, engine::Vector3 pos2) const;
    /// The area of the cell, walkable or not; -1 when it has no node.
    int GetAreaId(engine::Vector3 pos) const;
    /// The area of the cell, or of a walkable one near it; 0 when there is none.
    int GetPointAreaId(engine::Vector3 pt) const;
    /// The cell's row and column; (-1, -1) when it has no node.
    engine::Vector2 GetGridPos(engine::Vector3 pos) const;
    bool IsInSafetyArea(engine::Vector3 pt) const;
    bool CheckInTerrain(engine::Vector3 pt) const { return Grid::CheckInTerrain(pt); }
    /// Whether *any* cell ahead is walkable, which is how the scripts learn that a leap has somewhere to land.
    bool IsPathWalkable(engine::Vector3 pt, float radian, float distance) const;

    /// As the grid's functions of these names. The speed plays no part in the angle.
    engine::Vector3 GetOffsetEnable(engine::Vector3 pt, int angle, float speed) const;
    float GetCanMoveAngel(engine::Vector3 pt, float angle, float speed) const;
    /// As the grid's, on the ground.
    engine::Vector3 GetWalkPoint(engine::Vector3 spt, float angle, float dis) const;
    /// A walkable point itself; otherwise the ground at `GetWalkPointNearestNode`, or zero when there is none.
    engine::Vector3 GetWalkPointNearest(engine::Vector3 spt) const;
    /// The first walkable cell in the rings from 2 to 15 cells away. The next cells are left out, as scripts expect.
    std::optional<GridNode> GetWalkPointNearestNode(int row, int col) const;

    /// The points after the start as "X,0,Z,X,0,Z", in whole centimetres; empty when there is no path.
    std::string FindPath(engine::Vector3 sPt, engine::Vector3 tPt);

    /// Takes the first object in "Scene/Terrain" with "_phy" in its name as `phy`, and raises it by 10 m. Throws when
    /// there is no "Scene/Terrain".
    static void InitPhy();
    /// The point on the ground, which is looked for from 200 m above; the point itself where there is none.
    static engine::Vector3 SampleTerrainPosition(engine::Vector3 pt);
    /// Puts an object, if there is one, on the ground at a point or where it stands.
    static void SampleTerrainPositionAndSetPos(engine::SceneObject* target, std::optional<engine::Vector3> pt = {});
    /// Casts the ray of `hitOrigin` and `direction` at the ground. `y` is the height of the hit, or else of `pos`.
    static bool Raycast(engine::Vector3 pos, float& y);

    static inline engine::Ref<engine::SceneObject> phy;
    /// The local position of `phy` before and after it was raised.
    static inline engine::Vector3 phyPos;
    static inline engine::Vector3 phyUpPos;
    static inline engine::Vector3 hitOrigin;
    static inline engine::Vector3 direction{0, -1, 0};

private:
    MapTerrain() = default;

    const Grid& RequiredGrid() const;
    std::optional<GridNode> NodeUnder(engine::Vector3 point) const;

    std::shared_ptr<Grid> grid_;
    AStar astar_;
    std::shared_ptr<MapObstacle> obstacle_;
    std::optional<MapSafetyArea> safetyArea_;
};

}  // namespace orvane
