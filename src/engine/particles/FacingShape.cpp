/*
 * Builds squares and ribbons that face the camera. The constructor takes the shape out of the mesh
 * and empties it, the Add functions fill it, and `Submit` moves it back, so that comes last and
 * once.
 */
#include "engine/particles/FacingShape.h"

#include <cmath>
#include <utility>

#include "engine/graphics/cameras/Camera.h"

namespace engine {

FacingShape::FacingShape(Ref<Mesh>& mesh, DrawList& list) : list_(list) {
    if (!mesh) mesh = MakeAsset<Mesh>();
    mesh_ = mesh;
    shape_ = mesh->TakeShape();
    shape_.vertices.clear();
    shape_.indices.clear();

    // The rows of the world-to-camera rotation are the camera's axes in world space; transposing
    // turns them into columns, which glm can index.
    const glm::mat3 cameraAxes = glm::transpose(glm::mat3(list.Viewer().WorldToCamera()));
    right_ = cameraAxes[0];
    up_ = cameraAxes[1];
    back_ = cameraAxes[2];
}

void FacingShape::AddSquare(Vector3 center, float size, float degrees, Color color) {
    const float cosine = std::cos(glm::radians(degrees)) * size;
    const float sine = std::sin(glm::radians(degrees)) * size;
    // At 90 degrees `across` points along `up_` and `along` against `right_`, a quarter turn
    // anticlockwise.
    const Vector3 across = right_ * cosine + up_ * sine;
    const Vector3 along = up_ * cosine - right_ * sine;
    const Pixel pixel = Pixel::From(color);
    const auto corner = [&](float u, float v) {
        return Vertex{center + across * (u - 0.5F) + along * (v - 0.5F), {u, v}, pixel, back_};
    };
    shape_.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void FacingShape::AddRibbonPoint(Vector3 center, Vector3 direction, float width, float u, Color color) {
    const Vector3 side = Normalized(glm::cross(direction, back_)) * (width / 2);
    const auto first = static_cast<std::uint32_t>(shape_.vertices.size());
    shape_.vertices.push_back({center - side, {u, 0}, Pixel::From(color), back_});
    shape_.vertices.push_back({center + side, {u, 1}, Pixel::From(color), back_});
    // The first point only lays down its pair of vertices. The second, with `first` at 2, adds
    // triangles 0, 1, 3 and 0, 3, 2.
    if (first == 0) return;
    shape_.indices.insert(shape_.indices.end(), {first - 2, first - 1, first + 1, first - 2, first + 1, first});
}

void FacingShape::Submit() {
    mesh_->SetShape(std::move(shape_));
    // The vertices are already in world space, so no placement is passed.
    list_.Add(*mesh_, Matrix4());
}

}  // namespace engine
