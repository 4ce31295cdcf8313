/*
 * Turns a camera's settings and placement into matrices, and converts points between world,
 * viewport and screen. Unless custom values stand in, the target's size gives the pixel viewport,
 * that gives the aspect, and the aspect gives the projection, so each query reflects the current
 * state and nothing is cached. Rendering itself is handed to a `CameraPass`. Enabled cameras stand
 * in a list in the order they were enabled; drawing order is worked out on request.
 */
#include "engine/graphics/cameras/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/frame/Screen.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/gpu/CameraPass.h"

namespace engine {
namespace {

std::vector<Camera*>& Running() {
    static std::vector<Camera*> cameras;
    return cameras;
}

/// NaN, which has no order, counts as 0.
std::pair<float, std::uint64_t> DrawingOrder(const Camera* camera) {
    // The serial number decides between equal depths, so the order stays the same from frame to
    // frame.
    return {std::isnan(camera->depth) ? 0 : camera->depth, camera->Serial()};
}

/// The point in camera space that lies `distance` ahead and is projected to `clip`.
Vector3 Unproject(const Matrix4& projection, Vector2 clip, float distance) {
    // Each row, dotted with the point, gives 0: two equations for x and y.
    const Vector4 first = glm::row(projection, 0) - clip.x * glm::row(projection, 3);
    const Vector4 second = glm::row(projection, 1) - clip.y * glm::row(projection, 3);
    // For the point (x, y, -distance, 1), a zero dot product with `first` means first.x * x +
    // first.y * y = first.z * distance - first.w; `second` works alike. Cramer's rule below solves
    // the pair, for perspective and orthographic projections alike.
    const Vector2 known(first.z * distance - first.w, second.z * distance - second.w);
    const float determinant = first.x * second.y - first.y * second.x;
    // The equations have no single solution, so the point straight ahead stands in and nothing is
    // divided by 0.
    if (determinant == 0) return {0, 0, -distance};
    return {(known.x * second.y - known.y * first.y) / determinant,
            (known.y * first.x - known.x * second.x) / determinant, -distance};
}

}  // namespace

Camera* Camera::Main() {
    const auto main = std::ranges::find_if(Running(), [](Camera* camera) { return camera->Owner().Tag() == kMainTag; });
    return main == Running().end() ? nullptr : *main;
}

Camera* Camera::Current() {
    return CameraPass::CurrentCamera();
}

std::vector<Camera*> Camera::AllRunning() {
    // Sorts a copy, because `Main` relies on the list's own order to find the first.
    std::vector<Camera*> cameras = Running();
    std::ranges::sort(cameras, {}, DrawingOrder);
    return cameras;
}

void Camera::CopyFrom(const Camera& other) {
    // The cast limits the assignment to the settings; the component's own identity and owner stay.
    static_cast<CameraSettings&>(*this) = other;
    Owner().SetPosition(other.Owner().Position());
    Owner().SetRotation(other.Owner().Rotation());
}

void Camera::Render() {
    CameraPass(*this).Run();
}

void Camera::RenderWithShader(Shader& shader, std::string_view tag) {
    CameraPass(*this, &shader, tag).Run();
}

Rect Camera::PixelViewport() const {
    const auto toPixels = [size = TargetSize()](Vector2 fraction) {
        // Edges are rounded, not sizes, so neighbouring viewports meet without a gap: split at 0.3
        // of 101 pixels, one ends and the other begins at 30.
        return glm::round(Vector2(Clamp01(fraction.x), Clamp01(fraction.y)) * size);
    };
    const Vector2 min = toPixels(viewport.Min());
    // A negative width or height yields an empty viewport instead of a reversed one.
    const Vector2 max = glm::max(min, toPixels(viewport.Max()));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Camera::SetPixelViewport(Rect pixels) {
    const Vector2 size = TargetSize();
    viewport = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

float Camera::Aspect() const {
    if (customAspect) return *customAspect;
    const Rect pixels = PixelViewport();
    // An empty viewport counts as square, which avoids a division by 0.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::WorldToCamera() const {
    return customWorldToCamera ? *customWorldToCamera : ViewFrom(Owner().Position(), Owner().Rotation());
}

Matrix4 Camera::Projection() const {
    return customProjection ? *customProjection : ProjectionAt(Aspect());
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector4 inCamera = WorldToCamera() * Vector4(world, 1);
    const Vector4 clip = Projection() * inCamera;
    // A point with w = 0 has no projection and lands in the viewport's centre, 0.5 across and up.
    const Vector2 across = clip.w == 0 ? Vector2(0) : Vector2(clip) / clip.w;
    // Camera space looks along -z, so the distance ahead is -z. It is taken before projection,
    // which makes it the same `z` that `ViewportToWorld` expects.
    return {across * 0.5F + 0.5F, -inCamera.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    return glm::inverse(WorldToCamera()) * Vector4(Unproject(Projection(), Vector2(point) * 2.0F - 1.0F, point.z), 1);
}

Vector3 Camera::ViewportToScreen(Vector3 point) const {
    const Rect pixels = PixelViewport();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToViewport(Vector3 point) const {
    const Rect pixels = PixelViewport();
    // The lower limit of 1 pixel keeps an empty viewport from dividing by 0.
    return {(Vector2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.0F), point.z};
}

Ray Camera::ScreenRay(Vector2 point) const {
    const Matrix4 projection = Projection();
    const Matrix4 cameraToWorld = glm::inverse(WorldToCamera());
    const Vector2 clip = Vector2(ScreenToViewport({point, 0})) * 2.0F - 1.0F;
    // The step from distance 0 to 1 along the same clip position. In a perspective view it fans
    // out from the eye; in an orthographic one x and y cancel and it points straight ahead.
    const Vector3 direction = Unproject(projection, clip, 1) - Unproject(projection, clip, 0);
    return {cameraToWorld * Vector4(Unproject(projection, clip, nearClip), 1),
            Normalized(cameraToWorld * Vector4(direction, 0))};
}

void Camera::OnEnable() {
    CameraPass::JoinFrameLoop();
    Running().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

Vector2 Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

}  // namespace engine
