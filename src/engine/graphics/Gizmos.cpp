/*
 * Gathers the shapes asked for during a frame and draws them for one camera, on the editor
 * platform only. Cubes and spheres are merged into one geometry at once; lines are kept as end
 * points, because their ribbons depend on the camera and are built anew in each Draw. Draw first
 * lets the running handlers add their shapes, then paints the solids and after them the lines, as
 * an overlay. At the Present stage Pending forgets the solids and the lines whose time is up.
 */
#include "engine/graphics/Gizmos.h"

#include <utility>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/World.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/gpu/Painter.h"

namespace engine {
namespace {

constexpr float kLinePixels = 2;

// Shaded by a fixed light, so that the faces of a cube can be told apart.
constexpr std::string_view kShader = R"({"name": "Gizmos",
 "passes": [{"fragment": "Shade", "blend": "Alpha"}]}
---
vec4 Shade() { return vec4(color.rgb * (1.0 - 0.3 * abs(worldNormal.x) - 0.15 * abs(worldNormal.z)), color.a); })";

struct TimedLine {
    Vector3 from;
    Vector3 to;
    Pixel color;
    double until;
};

/// What has been asked for and not yet forgotten.
struct Pending {
    static Pending& Instance() {
        static Pending pending;
        return pending;
    }

    void Forget() {
        solids = {};
        // A line asked for at time 5 with 0 seconds has an until of 5 and goes at this frame's
        // Present; with 2 seconds it stays until the clock reaches 7.
        std::erase_if(lines, [](const TimedLine& line) { return !(line.until > Clock::Time()); });
    }

    Geometry solids;
    std::vector<TimedLine> lines;
    Ref<Material> material;
    Connection forgetting = FrameLoop::At(Stage::Present, [this] { Forget(); });
};

bool AreShown() {
    return Platform::Kind() == PlatformKind::Editor;
}

void AddSolid(const Mesh& mesh, Vector3 center, Vector3 size, Color color) {
    Geometry& solids = Pending::Instance().solids;
    // Taken before the loop adds vertices. The mesh's indices count from its own first vertex: if
    // 24 vertices are here already, index 3 becomes 27.
    const auto first = static_cast<std::uint32_t>(solids.vertices.size());
    const Pixel pixel = Pixel::From(color);
    for (const Vertex& vertex : mesh.Shape().vertices) {
        solids.vertices.push_back({center + vertex.position * size, vertex.uv, pixel, vertex.normal});
    }
    for (const std::uint32_t index : mesh.Shape().indices) solids.indices.push_back(first + index);
}

/// Adds a ribbon that faces the camera and is equally wide on the screen at both ends.
void AddRibbon(Geometry& geometry, const TimedLine& line, const Camera& camera) {
    const Vector3 along = line.to - line.from;
    const auto edges = [&](Vector3 point) {
        const Vector3 onScreen = camera.WorldToScreen(point);
        // One pixel to the right on the screen, taken back into the world at the same depth: the
        // distance is the half width here, which grows as the point gets farther away in a
        // perspective view.
        const float halfWidth = glm::distance(point, camera.ScreenToWorld(onScreen + kRight * (kLinePixels / 2)));
        // Square to both the line and the view ray, so the ribbon shows its full width to the
        // camera.
        const Vector3 side = Normalized(glm::cross(along, camera.ScreenRay(onScreen).direction)) * halfWidth;
        return std::pair(Vertex{point - side, {}, line.color}, Vertex{point + side, {}, line.color});
    };
    const auto [startLeft, startRight] = edges(line.from);
    const auto [endLeft, endRight] = edges(line.to);
    geometry.AddQuad(startLeft, endLeft, endRight, startRight);
}

}  // namespace

void Gizmos::Cube(Vector3 center, Vector3 size, Color color) {
    if (AreShown()) AddSolid(*Mesh::Cube(), center, size, color);
}

void Gizmos::Sphere(Vector3 center, float radius, Color color) {
    if (AreShown()) AddSolid(*Mesh::Sphere(), center, Vector3(radius * 2), color);
}

void Gizmos::Line(Vector3 from, Vector3 to, Color color, float seconds) {
    if (AreShown()) Pending::Instance().lines.push_back({from, to, Pixel::From(color), Clock::Time() + seconds});
}

void Gizmos::Draw(const Camera& camera) {
    if (!AreShown()) return;
    // GizmoHandler is no Component, so a handler is found by a cast across the object's bases.
    for (Component* component : World::FindAll<Component>()) {
        auto* handler = dynamic_cast<GizmoHandler*>(component);
        if (handler && component->IsRunning()) Guard([&] { handler->OnGizmos(); });
    }

    Pending& pending = Pending::Instance();
    if (pending.solids.indices.empty() && pending.lines.empty()) return;
    if (!pending.material) pending.material = MakeAsset<Material>(Shader::FromSource(kShader));
    Geometry ribbons;
    for (const TimedLine& line : pending.lines) AddRibbon(ribbons, line, camera);

    const Material& material = *pending.material;
    PassInputs inputs{.worldToCamera = camera.WorldToCamera(), .cameraToClip = camera.Projection()};
    // The solids are moved out, while the lines stay in the list, since they may last for several
    // frames.
    Painter::Draw({*MakeAsset<Mesh>(std::exchange(pending.solids, {}))}, *material.shader, material, inputs);
    inputs.overlay = true;  // a path that lies on the ground would otherwise sink into it
    Painter::Draw({*MakeAsset<Mesh>(std::move(ribbons))}, *material.shader, material, inputs);
}

}  // namespace engine
