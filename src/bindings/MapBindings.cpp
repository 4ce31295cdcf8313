/*
 * Gives scripts the walkable grid, the path finder and the terrain that ties them together.
 * BindMap registers the grid types first, then AStar, which is constructed from a shared grid, and
 * then MapTerrain, which offers its own grid and finder as properties. C++ functions that report
 * through an out-parameter or an empty container are wrapped by small free functions, which turn
 * those into second results or nil. Such a wrapper takes the object as its first parameter and so
 * binds like a member.
 */
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "scene/map/MapTerrain.h"

namespace orvane {
namespace {

using engine::Binder;
using engine::Pick;
using engine::Vector2;
using engine::Vector3;

/// The scripts get whether the cell was amended as a second result, and may pass anything in its place.
std::pair<std::optional<GridNode>, bool> GetAbleNodeBy(const Grid& grid, float x, float y,
                                                       const engine::ScriptValue& /*hasAmend*/) {
    // Starts as false so that the second result is defined even if the lookup leaves the flag
    // untouched.
    bool hasAmend = false;
    std::optional<GridNode> node = grid.getAbleNodeBy(x, y, &hasAmend);
    // Both results go back even when no node was found: the script then sees nil followed by the
    // flag, so it must test the first value before using it.
    return {std::move(node), hasAmend};
}

/// The scripts pass a speed, which plays no part.
float GetCanMoveAngel(const Grid& grid, float x, float y, float angle, float /*speed*/) {
    // The angle depends on position and heading alone; calls that differ just in speed give the
    // same answer.
    return grid.GetCanMoveAngel(x, y, angle);
}

void BindGrid(Binder& lua) {
    // Every field is read-only, so a script cannot alter a cell through a node it was given.
    // ToString is bound a second time as __tostring, the metamethod that Lua's tostring() and
    // print() look up.
    lua.Value<GridNode>("GridNode")
        .ReadOnly("row", &GridNode::row)
        .ReadOnly("col", &GridNode::col)
        .ReadOnly("point", &GridNode::point)
        .ReadOnly("x", &GridNode::x)
        .ReadOnly("y", &GridNode::y)
        .ReadOnly("walkable", &GridNode::walkable)
        .ReadOnly("areaid", &GridNode::areaid)
        .Method<&GridNode::ToString>("ToString")
        .Method<&GridNode::ToString>("__tostring");

    lua.Value<Cell>("Cell").ReadOnly("row", &Cell::row).ReadOnly("col", &Cell::col);

    // IsWalkable has four overloads under one name: a pair of ints, a pair of floats, a Vector2
    // and a Vector3. The int pair and the float pair look alike from a script, so check how Binder
    // chooses between them before reordering or adding one. isBalkPath and CheckInTerrain are
    // overloaded in the same way. getAbleNodeBy and GetCanMoveAngel bind the wrappers above in
    // place of the Grid members, which have other signatures.
    lua.Class<Grid>("Grid")
        .Constant("SIDE_LENGTH", Grid::SIDE_LENGTH)
        .Constant("SEARCH_UNIT", Grid::SEARCH_UNIT)
        .Constant("GRID_SIZE_HALF", Grid::GRID_SIZE_HALF)
        .Property("gridWidth", &Grid::gridWidth)
        .Property("gridHeight", &Grid::gridHeight)
        .Property("OffsetX", &Grid::OffsetX)
        .Property("OffsetY", &Grid::OffsetY)
        .Method<&Grid::CreateNode>("CreateNode")
        .Method<&Grid::toRow>("toRow")
        .Method<&Grid::toCol>("toCol")
        .Method<&Grid::getNode>("getNode")
        .Method<&Grid::getNodeBy>("getNodeBy")
        .Method<&Grid::getAbleNode>("getAbleNode")
        .Method<&GetAbleNodeBy>("getAbleNodeBy")
        .Method<&Grid::AmendNode>("AmendNode")
        .Method<&Grid::GetPointAreaId>("GetPointAreaId")
        .Method("IsWalkable", Pick<int, int>(&Grid::IsWalkable))
        .Method("IsWalkable", Pick<float, float>(&Grid::IsWalkable))
        .Method("IsWalkable", Pick<Vector2>(&Grid::IsWalkable))
        .Method("IsWalkable", Pick<Vector3>(&Grid::IsWalkable))
        .Method<&Grid::balkRound>("balkRound")
        .Method<&Grid::CanWalkRound>("CanWalkRound")
        .Method("isBalkPath", Pick<float, float, float, float, int>(&Grid::isBalkPath))
        .Method("isBalkPath", Pick<const GridNode&, const GridNode&>(&Grid::isBalkPath))
        .Static("CheckInTerrain", Pick<float, float>(&Grid::CheckInTerrain))
        .Static("CheckInTerrain", Pick<Vector3>(&Grid::CheckInTerrain))
        .Static<&Grid::_StandardAngle>("_StandardAngle")
        .Static<&Grid::GetNodePosByAngelEx>("GetNodePosByAngelEx")
        .Static<&Grid::GetNodeAngel>("GetNodeAngel")
        .Method<&Grid::_GetLeanAngel>("_GetLeanAngel")
        .Method<&GetCanMoveAngel>("GetCanMoveAngel")
        .Method<&Grid::GetOffsetEnable>("GetOffsetEnable")
        .Method<&Grid::GetWalkPoint>("GetWalkPoint");
}

/// The scripts get nil for no path.
std::optional<std::vector<engine::Vector2>> FindGridPath(AStar& finder, float startX, float startY, float endX,
                                                         float endY) {
    std::vector<engine::Vector2> path = finder.FindPath(startX, startY, endX, endY);
    // In Lua an empty table counts as true, so a script testing "if path then" would go on with no
    // points to walk. Nil makes that test fail as intended.
    if (path.empty()) return std::nullopt;
    return path;
}

void PutOwnerOnGround(engine::Component& target, std::optional<Vector3> pt) {
    // Lets a script pass any component in place of its scene object: the owner is looked up here
    // and the rest is left to MapTerrain. A nil pt travels on as an empty optional, so its meaning
    // is decided there.
    MapTerrain::SampleTerrainPositionAndSetPos(&target.Owner(), pt);
}

/// The scripts get the height as a second result, and may pass anything in its place.
std::pair<bool, float> Raycast(Vector3 pos, const engine::ScriptValue& /*y*/) {
    // Set before the call so that a miss cannot return an indeterminate number. The script should
    // still check the first result, since a height of 0 can also be a real hit.
    float y = 0;
    const bool hit = MapTerrain::Raycast(pos, y);
    return {hit, y};
}

}  // namespace

void BindMap(Binder& lua) {
    BindGrid(lua);
    // The constructor takes a shared pointer to a const Grid, so the finder gets no right to
    // change cells through it. FindPath is bound to the wrapper that returns nil for an empty
    // path.
    lua.Class<AStar>("AStar")
        .Constant("COST_MAXVALUE", AStar::COST_MAXVALUE)
        .Constructor<std::shared_ptr<const Grid>>()
        .Method<&AStar::InitGrid>("InitGrid")
        .Method<&FindGridPath>("FindPath");

    // The astar property returns the address of the finder that the terrain refers to, not a new
    // one, and that raw pointer carries no ownership. SampleTerrainPositionAndSetPos is registered
    // twice, once for a scene object and once for a component. Raycast goes through the wrapper
    // and yields two results, hit and height.
    lua.Class<MapTerrain>("MapTerrain")
        .Constant("OBSTACLE_FLG", MapTerrain::OBSTACLE_FLG)
        .Constant("SAFETYAREA_FLG", MapTerrain::SAFETYAREA_FLG)
        .Constant("GRASS_FLG", MapTerrain::GRASS_FLG)
        .Constant("AREAID_FLG", MapTerrain::AREAID_FLG)
        .Static<&MapTerrain::GetInstance>("GetInstance")
        .Property("grid", &MapTerrain::grid)
        .Property("astar", [](MapTerrain& terrain) { return &terrain.astar(); })
        .Method<&MapTerrain::InitTerrain>("InitTerrain")
        .Method<&MapTerrain::InitObstacle>("InitObstacle")
        .Method<&MapTerrain::InitSafetyArea>("InitSafetyArea")
        .Method<&MapTerrain::ChangeObstacleState>("ChangeObstacleState")
        .Method<&MapTerrain::IsWalkable>("IsWalkable")
        .Method<&MapTerrain::IsWalkRound>("IsWalkRound")
        .Method<&MapTerrain::CanWalkTo>("CanWalkTo")
        .Method<&MapTerrain::IsInSameGrid>("IsInSameGrid")
        .Method<&MapTerrain::GetAreaId>("GetAreaId")
        .Method<&MapTerrain::GetPointAreaId>("GetPointAreaId")
        .Method<&MapTerrain::GetGridPos>("GetGridPos")
        .Method<&MapTerrain::IsInSafetyArea>("IsInSafetyArea")
        .Method<&MapTerrain::CheckInTerrain>("CheckInTerrain")
        .Method<&MapTerrain::IsPathWalkable>("IsPathWalkable")
        .Method<&MapTerrain::GetOffsetEnable>("GetOffsetEnable")
        .Method<&MapTerrain::GetCanMoveAngel>("GetCanMoveAngel")
        .Method<&MapTerrain::GetWalkPoint>("GetWalkPoint")
        .Method<&MapTerrain::GetWalkPointNearest>("GetWalkPointNearest")
        .Method<&MapTerrain::GetWalkPointNearestNode>("GetWalkPointNearestNode")
        .Method<&MapTerrain::FindPath>("FindPath")
        .Static<&MapTerrain::InitPhy>("InitPhy")
        .Static<&MapTerrain::SampleTerrainPosition>("SampleTerrainPosition")
        .Static<&MapTerrain::SampleTerrainPositionAndSetPos>("SampleTerrainPositionAndSetPos")
        .Static<&PutOwnerOnGround>("SampleTerrainPositionAndSetPos")
        .Static<&Raycast>("Raycast")
        .StaticProperty("phy", &MapTerrain::phy)
        .StaticProperty("phyPos", &MapTerrain::phyPos)
        .StaticProperty("phyUpPos", &MapTerrain::phyUpPos)
        .StaticProperty("hitOrigin", &MapTerrain::hitOrigin)
        .StaticProperty("direction", &MapTerrain::direction);
}

}  // namespace orvane
