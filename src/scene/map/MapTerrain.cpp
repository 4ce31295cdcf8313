/*
 * Answers questions about the loaded map's walk grid, obstacles and safe zone, and finds the
 * height of its ground by casting rays. The path finder and the obstacles are handed the same grid
 * that the queries use. InitTerrain has to run before InitObstacle and InitSafetyArea, because it
 * clears what those two load. World z selects the row and world x the column, so calls that pass
 * separate coordinates put z first. The ground functions are static, need no grid, and work
 * through the shared hitOrigin and direction.
 */
#include "scene/map/MapTerrain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assets/AssetConst.h"
#include "assets/Resourcer.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Format.h"
#include "engine/physics/Physics.h"

namespace orvane {
namespace {

using engine::ContentError;
using engine::Format;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

std::optional<std::string> MapFile(std::string_view name, std::string_view suffix = {}) {
    return Resourcer::GetBytes("Terrains", std::string(name).append(suffix));
}

/// Runs a reader of a map's files, and adds the map's name to what it finds wrong.
template <class Read>
void ReadMap(std::string_view map, Read read) {
    try {
        read();
    } catch (const ContentError& error) {
        throw ContentError(Format("Terrains/{0}: {1}", map, error.what()));
    }
}

/// One axis of the grid, as a line passes along it.
struct Axis {
    float start;    ///< where the line begins
    float heading;  ///< the part of the line's direction that lies along the axis
    float offset;
    int cells;
};

/// Tries `probe` with each whole number of metres that a line advances along an axis, as far as that can be on the
/// grid, until it answers true.
template <class Probe>
bool AnyMetre(const Axis& axis, float distance, Probe probe) {
    const float sign = axis.heading >= 0 ? 1 : -1;
    // The 0.99 rounds a part-metre of more than 0.01 up: a reach of 2.5 gives 3.49 and tries 1, 2
    // and 3, while a reach of 0 tries nothing.
    const float limit = 0.99F + std::abs(axis.heading) * distance;
    const float edge = sign > 0 ? axis.offset - 1 : axis.offset + static_cast<float>(axis.cells);
    // Skips the metres before the grid, so that a distant start does not use up the loop: from 0
    // towards an offset of 100, the first probe is at 99.
    const float first = std::max(1.0F, std::floor((edge - axis.start) * sign));
    for (int count = 0; count < axis.cells + 3; ++count) {
        const float metres = first + static_cast<float>(count);
        // Written as a negation so that a NaN limit also ends the loop.
        if (!(metres < limit)) break;
        if (probe(metres * sign)) return true;
    }
    return false;
}

/// Halves go to the even neighbour.
long long Centimetres(float metres) {
    // In the default rounding mode 0.125 m gives 12 and 0.375 m gives 38.
    return std::llrint(metres * 100);
}

}  // namespace

MapTerrain& MapTerrain::GetInstance() {
    static MapTerrain instance;
    return instance;
}

void MapTerrain::InitTerrain(std::string_view terrainFile, std::string_view curMapSceneId) {
    ReadMap(terrainFile, [&] {
        const std::optional<std::string> data = MapFile(terrainFile);
        if (!data) throw ContentError("the walk grid is missing");
        // The new grid is fully built before it replaces the old one, so a throw leaves the last
        // map's grid, obstacles and safe zone in place. The area file, unlike the grid, may be
        // absent.
        grid_ = std::make_shared<Grid>(*data, MapFile(curMapSceneId, AREAID_FLG).value_or(""));
    });
    astar_.InitGrid(grid_);
    obstacle_.reset();
    safetyArea_.reset();
}

void MapTerrain::InitObstacle(std::string_view curMapSceneId) {
    obstacle_.reset();
    const std::optional<std::string> data = MapFile(curMapSceneId, OBSTACLE_FLG);
    if (!data) return;
    // Called only for its throw. A map without an obstacle file has already returned and needs no
    // grid.
    RequiredGrid();
    obstacle_ = std::make_shared<MapObstacle>();
    ReadMap(curMapSceneId, [&] { obstacle_->Init(grid_, *data); });
}

bool MapTerrain::InitSafetyArea(std::string_view curMapSceneId) {
    safetyArea_.reset();
    const std::optional<std::string> data = MapFile(curMapSceneId, SAFETYAREA_FLG);
    // If the constructor throws, the optional stays empty, so a malformed file leaves no safe zone
    // rather than the last map's.
    if (data) ReadMap(curMapSceneId, [&] { safetyArea_.emplace(*data); });
    return data.has_value();
}

void MapTerrain::ChangeObstacleState(int id, bool open) {
    if (obstacle_) obstacle_->ChangeObstacleState(id, open);
}

const Grid& MapTerrain::RequiredGrid() const {
    if (!grid_) throw std::logic_error("no walk grid is loaded");
    return *grid_;
}

std::optional<GridNode> MapTerrain::NodeUnder(Vector3 point) const {
    return RequiredGrid().getNode(point.z, point.x);
}

bool MapTerrain::IsWalkable(Vector3 pt) const {
    return grid_ && grid_->IsWalkable(pt.z, pt.x);
}

bool MapTerrain::IsWalkRound(Vector3 pt) const {
    return grid_ && grid_->CanWalkRound(grid_->toRow(pt.z), grid_->toCol(pt.x));
}

bool MapTerrain::CanWalkTo(Vector3 src, Vector3 to) const {
    // IsWalkable is false without a grid, so the node lookup, which would throw then, is not
    // reached.
    return IsWalkable(src) && IsInSameGrid(src, to);
}

bool MapTerrain::IsInSameGrid(Vector3 pos1, Vector3 pos2) const {
    const std::optional<GridNode> first = NodeUnder(pos1);
    const std::optional<GridNode> second = NodeUnder(pos2);
    return first && second && first->Place() == second->Place();
}

int MapTerrain::GetAreaId(Vector3 pos) const {
    const std::optional<GridNode> node = NodeUnder(pos);
    return node ? node->areaid : -1;
}

int MapTerrain::GetPointAreaId(Vector3 pt) const {
    return grid_ ? grid_->GetPointAreaId(pt.z, pt.x) : 0;
}

Vector2 MapTerrain::GetGridPos(Vector3 pos) const {
    const std::optional<GridNode> node = NodeUnder(pos);
    return node ? Vector2(node->row, node->col) : Vector2(-1, -1);
}

bool MapTerrain::IsInSafetyArea(Vector3 pt) const {
    return safetyArea_ && safetyArea_->IsInSafetyArea(pt);
}

bool MapTerrain::IsPathWalkable(Vector3 pt, float radian, float distance) const {
    if (!grid_) return false;
    // Metres of x for each metre of z, since the angle is measured from the z axis towards x.
    const float slope = std::tan(radian);
    const Axis rows{pt.z, std::cos(radian), grid_->OffsetX(), grid_->gridWidth()};
    const Axis cols{pt.x, std::sin(radian), grid_->OffsetY(), grid_->gridHeight()};
    // Two passes are made because a line may cross several cells of one axis within a single metre
    // of the other. With radian 0 the reach along x is 0, so the second pass probes nothing and
    // never divides by the zero slope.
    return AnyMetre(rows, distance, [&](float z) { return grid_->IsWalkable(pt.z + z, pt.x + slope * z); }) ||
           AnyMetre(cols, distance, [&](float x) { return grid_->IsWalkable(pt.z + x / slope, pt.x + x); });
}

Vector3 MapTerrain::GetOffsetEnable(Vector3 pt, int angle, float speed) const {
    return RequiredGrid().GetOffsetEnable(pt, angle, speed);
}

float MapTerrain::GetCanMoveAngel(Vector3 pt, float angle, float /*speed*/) const {
    return RequiredGrid().GetCanMoveAngel(pt.z, pt.x, angle);
}

Vector3 MapTerrain::GetWalkPoint(Vector3 spt, float angle, float dis) const {
    return SampleTerrainPosition(RequiredGrid().GetWalkPoint(spt, angle, dis));
}

Vector3 MapTerrain::GetWalkPointNearest(Vector3 spt) const {
    const Grid& grid = RequiredGrid();
    if (grid.IsWalkable(spt.z, spt.x)) return spt;
    const std::optional<GridNode> node = GetWalkPointNearestNode(grid.toRow(spt.z), grid.toCol(spt.x));
    // A node's y is world x and its x is world z. The height of spt sets where the ray starts and
    // remains the answer when nothing is hit.
    return node ? SampleTerrainPosition({node->y(), spt.y, node->x()}) : Vector3();
}

std::optional<GridNode> MapTerrain::GetWalkPointNearestNode(int row, int col) const {
    const Grid& grid = RequiredGrid();
    // The rings are square, and the first hit in one wins even if another is nearer: from (10, 10)
    // the order begins (8, 8), (12, 8), (8, 9), (12, 9). The 64-bit counters keep the sums from
    // overflowing near the limits of int.
    for (std::int64_t ring = 2; ring <= 15; ++ring) {
        for (std::int64_t along = col - ring; along <= col + ring; ++along) {
            if (auto node = grid.getAbleNode(row - ring, along)) return node;
            if (auto node = grid.getAbleNode(row + ring, along)) return node;
        }
        for (std::int64_t along = row - ring; along <= row + ring; ++along) {
            if (auto node = grid.getAbleNode(along, col - ring)) return node;
            if (auto node = grid.getAbleNode(along, col + ring)) return node;
        }
    }
    return std::nullopt;
}

std::string MapTerrain::FindPath(Vector3 sPt, Vector3 tPt) {
    std::string text;
    for (const Vector2& point : astar_.FindPath(sPt.z, sPt.x, tPt.z, tPt.x)) {
        if (!text.empty()) text += ',';
        // The finder's y is world x and is written first: a point with x 3.5 and y 12.25 becomes
        // "1225,0,350".
        text += Format("{0},0,{1}", Centimetres(point.y), Centimetres(point.x));
    }
    return text;
}

void MapTerrain::InitPhy() {
    // Cleared first, so that phy is null after a throw or when no name matches. phyPos and
    // phyUpPos then keep their earlier values.
    phy = nullptr;
    const engine::Ref<SceneObject> terrain = SceneObject::Find("Scene/Terrain");
    if (!terrain) throw std::runtime_error("there is no object \"Scene/Terrain\"");
    for (SceneObject* object : terrain->Hierarchy()) {
        if (object->Name().find("_phy") == std::string::npos) continue;
        phy = object;
        phyPos = object->LocalPosition();
        phyUpPos = phyPos + engine::kUp * 10.0F;
        object->SetLocalPosition(phyUpPos);
        return;
    }
}

Vector3 MapTerrain::SampleTerrainPosition(Vector3 pt) {
    // Raycast starts from this shared origin and not from its argument, so the origin has to be
    // set first.
    hitOrigin = pt + engine::kUp * 200.0F;
    // The point is passed by value, so writing the height through the reference cannot disturb the
    // fallback.
    Raycast(pt, pt.y);
    return pt;
}

void MapTerrain::SampleTerrainPositionAndSetPos(SceneObject* target, std::optional<Vector3> pt) {
    if (target) target->SetPosition(SampleTerrainPosition(pt.value_or(target->Position())));
}

bool MapTerrain::Raycast(Vector3 pos, float& y) {
    const auto hit = engine::Physics::Cast({hitOrigin, direction}, 2000, AssetConst::PHY_LAYER());
    y = hit ? hit->point.y : pos.y;
    return hit.has_value();
}

}  // namespace orvane
