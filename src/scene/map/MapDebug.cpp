/*
 * Shows a walk grid, its obstacle groups and a path as gizmos on the ground, and offers a small
 * panel that switches one group. The static draw calls only store their data in the one tester,
 * and OnGizmos draws from it, so a picture stays until it is replaced. Cells are looked up in the
 * shared grid at every draw, so a group switched on that grid shows its change the next time.
 */
#include "scene/map/MapDebug.h"

#include <utility>

#include "engine/core/frame/Screen.h"
#include "engine/core/values/Random.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/Gui.h"
#include "scene/map/MapTerrain.h"

namespace orvane {
namespace {

using engine::Color;
using engine::Gizmos;
using engine::Gui;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr Color kMarkColor{1, 1, 0, 1};
constexpr Color kPathColor{1, 0, 0, 1};

Vector3 OnGround(Vector2 gridPoint) {
    return MapTerrain::SampleTerrainPosition({gridPoint.y, 0, gridPoint.x});
}

void DrawCell(const GridNode& node, Color color) {
    Gizmos::Cube(OnGround(node.point), Vector3(0.8F), color);
}

}  // namespace

MapDebug& MapDebug::tester() {
    if (!tester_) {
        engine::Ref<SceneObject> object = SceneObject::Find("MapDebug");
        if (!object) object = SceneObject::Create("MapDebug");
        tester_ = object->GetOrAdd<MapDebug>();
    }
    // Runs on every call, so any draw request also brings back a view that was switched off.
    tester_->Owner().SetActive(true);
    return *tester_;
}

// Heights are sampled here, once, and stay as they are while the path is shown.
void MapDebug::DrawLine(const std::optional<std::vector<Vector2>>& paths) {
    if (!paths) return;
    std::vector<Vector3> points;
    points.reserve(paths->size());
    for (const Vector2& point : *paths) points.push_back(OnGround(point));
    DrawLine(std::move(points));
}

void MapDebug::DrawLine(std::optional<std::vector<Vector3>> paths) {
    if (paths) tester().paths = *std::move(paths);
}

void MapDebug::DrawGrid(std::shared_ptr<const Grid> grid, std::shared_ptr<MapObstacle> obstacle, int areaMax) {
    // Returns before the tester is touched, so a missing grid neither creates the object nor
    // changes the area limit.
    if (!grid) return;
    maxAreaNum = areaMax;
    MapDebug& view = tester();
    view.grid = std::move(grid);
    view.obstacle = std::move(obstacle);
}

Color MapDebug::_GetAreaColor(int id) {
    // The divisions are whole-numbered: id 23 gives steps 3, 4 and 0, and so red 0.6, green 0.4
    // and blue 0.
    const Vector3 steps = glm::ivec3(id % 5, id / 5, id / 50);
    return {steps.x * 0.2F, steps.y * 0.1F, steps.z * 0.1F, 1};
}

void MapDebug::OnGizmos() {
    if (grid) DrawCells();
    if (grid && obstacle && showObstacle) DrawObstacles();
    for (const GridNode& node : paths2) DrawCell(node, kMarkColor);
    DrawPath();
}

void MapDebug::DrawCells() const {
    for (int row = 0; row < grid->gridWidth(); ++row) {
        for (int col = 0; col < grid->gridHeight(); ++col) {
            if (const auto node = grid->getAbleNode(row, col)) DrawCell(*node, _GetAreaColor(node->areaid));
        }
    }
}

void MapDebug::DrawObstacles() {
    for (const ObstacleInfo& group : obstacle->infos()) {
        // The colour is drawn once for each id and then kept, or the groups would flicker from one
        // draw to the next.
        const auto [color, isNew] = groupColors_.try_emplace(group.id);
        if (isNew) color->second = {0, engine::Random::Range(0.0F, 0.5F), engine::Random::Range(0.0F, 0.5F), 0.6F};
        for (const Cell cell : group.obstacles) {
            // Takes blocked nodes too, so a closed group stays visible.
            if (const auto node = grid->getNodeBy(cell.row, cell.col)) DrawCell(*node, color->second);
        }
    }
}

void MapDebug::DrawPath() const {
    for (std::size_t index = 1; index < paths.size(); ++index) {
        Gizmos::Line(paths[index - 1], paths[index], kPathColor, 0.2F);
        Gizmos::Sphere(paths[index], 0.1F, kPathColor);
    }
}

void MapDebug::OnGui() {
    if (!flt || !obstacle) return;
    const int left = engine::Screen::Width() / 8;
    const auto area = [left](int offset) { return engine::Rect{static_cast<float>(left + offset), 30, 100, 30}; };
    Gui::Label(area(0), "id=");
    EditId(area(20));
    if (!Gui::Button(area(125), open ? "关障碍" : "开障碍")) return;
    open = !open;
    obstacle->ChangeObstacleState(id, open);
}

/// The field keeps what is typed, so that it can be emptied on the way to another number; `id` keeps the last number.
void MapDebug::EditId(engine::Rect area) {
    // Refills the text only when `id` was changed elsewhere, or at first, when idOfText_ is empty.
    // If 12 is typed and then deleted, the parse fails, `id` stays 12, and the empty text is left
    // alone.
    if (idOfText_ != id) idText_ = std::to_string(id);
    idText_ = Gui::TextField(area, std::move(idText_));
    id = engine::ParseInt(idText_).value_or(id);
    idOfText_ = id;
}

}  // namespace orvane
