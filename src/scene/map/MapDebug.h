#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Gizmos.h"
#include "scene/map/Grid.h"
#include "scene/map/MapObstacle.h"

namespace orvane {

/// A developer's view of a walk map. On the editor platform it draws cells and a path as gizmos; on any, it shows a
/// panel that opens and closes an obstacle group. Nothing in the framework calls it. Main thread only.
class MapDebug final : public engine::Component, public engine::GizmoHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("id", &MapDebug::id);
        field("open", &MapDebug::open);
        field("paths", &MapDebug::paths);
        field("CreateTerrainGrid", &MapDebug::CreateTerrainGrid);
    }

    /// The live one; or else that of the object "MapDebug", which is made when there is none.
    static MapDebug& tester();

    /// Has the tester draw a path, given in grid coordinates or in the world's, in place of the last. An empty path
    /// clears what was shown; none changes nothing.
    static void DrawLine(const std::optional<std::vector<engine::Vector2>>& paths);
    static void DrawLine(std::optional<std::vector<engine::Vector3>> paths);
    /// Has the tester draw a grid, if one is given, and its obstacles, which may be none.
    static void DrawGrid(std::shared_ptr<const Grid> grid, std::shared_ptr<MapObstacle> obstacle, int areaMax);

    static engine::Color _GetAreaColor(int id);

    /// Whether the panel is shown.
    static inline bool flt = true;
    static inline bool showObstacle = true;
    static inline int maxAreaNum = 10;

    std::shared_ptr<const Grid> grid;
    std::shared_ptr<MapObstacle> obstacle;
    std::vector<engine::Vector3> paths;
    /// Cells to mark in yellow.
    std::vector<GridNode> paths2;
    /// The group that the panel switches, and the state that it set last.
    int id = 1;
    bool open = false;
    /// Unused; levels may set it.
    engine::Ref<engine::SceneObject> CreateTerrainGrid;

private:
    void OnCreate() override { tester_ = this; }
    void OnGizmos() override;
    void OnGui() override;

    void DrawCells() const;
    void DrawObstacles();
    void DrawPath() const;
    void EditId(engine::Rect area);

    static inline engine::Ref<MapDebug> tester_;

    std::map<int, engine::Color> groupColors_;
    std::string idText_;
    std::optional<int> idOfText_;
};

}  // namespace orvane
