/*
 * Renders depth as seen from a light into one square atlas, with one, two or four cells for
 * successive stretches of the camera's view. For each stretch, its corners are taken into the
 * light's axes, a box is fitted around them, and the casters that meet the box are drawn into the
 * cell. The result carries a matrix for each cell, from the world to its place in the atlas, and
 * the distances where the stretches end. Atlas and caster material are kept between calls.
 */
#include "engine/graphics/gpu/ShadowMaps.h"

#include <algorithm>
#include <array>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/cameras/DrawList.h"
#include "engine/graphics/gpu/Gpu.h"

namespace engine {
namespace {

/// How far towards the light, outside the view, a caster may stand.
constexpr float kCasterReach = 100;

// The offset keeps a lit surface from shadowing itself.
constexpr std::string_view kCasterShader = R"({"name": "Shadow caster",
 "passes": [{"fragment": "Shade", "colorWrite": false, "cull": "None", "depthOffset": 2}]}
---
vec4 Shade() { return vec4(0.0); })";

using Corners = std::array<Vector3, 8>;

// Made on first use, and again if the reference has become null.
Material& CasterMaterial() {
    static Ref<Material> material;
    if (!material) material = MakeAsset<Material>(Shader::FromSource(kCasterShader));
    return *material;
}

// The quality setting is brought into 64 to 4096, and a change of it replaces the atlas along with
// the texture that earlier results point to.
GpuTarget& Atlas() {
    static std::unique_ptr<GpuTarget> atlas;
    const int side = std::clamp(Quality::shadowMapSize, 64, 4096);
    if (!atlas || atlas->Width() != side) atlas = std::make_unique<GpuTarget>(side);
    return *atlas;
}

/// Where each stretch of the view ends, as a share of the shadow distance.
Vector4 StretchEnds(int count) {
    // Each of the four stretches is twice as long as the one before: 1, 2, 4 and 8 parts of 15. A
    // shadow distance of 150 gives ends at 10, 30, 70 and 150; with two stretches, 50 and 150.
    // Unused ends stay at 1, so the last is the full distance for any count.
    if (count == 4) return Vector4(1, 3, 7, 15) / 15.0F;
    return {count == 2 ? 1.0F / 3 : 1, 1, 1, 1};
}

Corners CornersOfStretch(const Camera& camera, float from, float to, const Matrix4& worldToLight) {
    Corners corners;
    for (unsigned i = 0; i < corners.size(); ++i) {
        // Bit 0 of `i` picks left or right, bit 1 bottom or top, and the first four corners are
        // the near ones: 5 is right, bottom, far.
        const Vector3 world = camera.ViewportToWorld({i & 1U, i >> 1U & 1U, i < 4 ? from : to});
        corners[i] = worldToLight * Vector4(world, 1);
    }
    return corners;
}

Bounds CloseFit(const Corners& corners) {
    Bounds box{corners.front()};
    for (const Vector3& corner : corners) box = box.Joined({corner});
    return box;
}

/// A cube around the stretch's sphere, which is the same however the camera turns, moved to whole pixels.
Bounds StableFit(const Corners& corners, int pixels) {
    Vector3 center;
    for (const Vector3& corner : corners) center += corner / 8.0F;
    float radius = 0;
    for (const Vector3& corner : corners) radius = std::max(radius, glm::distance(center, corner));
    // Rounding up to a whole number hides small errors in the radius, which would otherwise change
    // the pixel size from frame to frame. A radius of 31.7 gives 64.
    const float side = std::floor(radius * 2) + 1;
    const float pixel = side / static_cast<float>(pixels);
    // Moving in whole pixels keeps shadow edges from crawling as the camera moves. With a side of
    // 64 and 1024 pixels, a pixel is 0.0625 and a centre at 5.1 goes to 5.125.
    return {glm::round(center / pixel) * pixel, Vector3(side)};
}

Matrix4 LightProjection(const Corners& corners, int pixels) {
    const Bounds box = Quality::shadowFit == ShadowFit::Close ? CloseFit(corners) : StableFit(corners, pixels);
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    // The light looks along negative z, so the greatest z is nearest to it. A box from z -50 to
    // -10 gives a near plane of -90, with the reach for casters, and a far plane of 50.
    return glm::orthoRH_NO(min.x, max.x, min.y, max.y, -max.z - kCasterReach, -min.z);
}

// A caster's layer must be in the masks of both camera and light. Bounds are tested against the
// light's box and not the camera's view, so objects out of sight can still cast shadows into it.
void DrawCasters(const Camera& camera, const Light& light, const PassInputs& view) {
    const Frustum frustum = Frustum::Of(view.cameraToClip * view.worldToCamera);
    DrawList list(camera);
    for (Renderer* renderer : Renderer::AllRunning()) {
        const bool casts =
            renderer->castShadows && InMask(camera.cullingMask & light.cullingMask, renderer->Owner().Layer());
        if (casts && frustum.Meets(renderer->WorldBounds())) list.Collect(*renderer);
    }
    PassInputs inputs = view;
    Material& caster = CasterMaterial();
    for (const DrawList::Item& item : list.Finish()) {
        // Relies on the finished list having its opaque items first; what is not opaque casts no
        // shadow.
        if (!item.IsOpaque()) break;
        inputs.objectToWorld = item.localToWorld;
        Painter::Draw({*item.mesh, item.subMesh, item.subMeshCount}, *caster.shader, caster, inputs);
    }
}

}  // namespace

ShadowInputs DrawShadowMaps(const Camera& camera, const Light& light) {
    GpuTarget& atlas = Atlas();
    const Painter::Scope wholeAtlas({.place = &atlas, .viewport = {0, 0, atlas.Width(), atlas.Height()}});
    Painter::Clear(nullptr, true);

    // Other settings are rounded down to a count that the grid can hold: 3 gives 2, and 0 gives 1.
    const int count = Quality::shadowCascades >= 4 ? 4 : Quality::shadowCascades >= 2 ? 2 : 1;
    // Two maps use the same 2 x 2 grid as four and leave its second row empty.
    const int side = count == 1 ? atlas.Width() : atlas.Width() / 2;
    const float share = static_cast<float>(side) / static_cast<float>(atlas.Width());
    ShadowInputs shadows{.map = &atlas.Result(),
                         .ends = StretchEnds(count) * std::min(Quality::shadowDistance, camera.farClip),
                         .strength = Clamp01(light.shadowStrength)};

    // Only the light's rotation counts. With the view fixed at the origin, the pixel grid of
    // `StableFit` stays put while the camera moves.
    PassInputs view{.worldToCamera = ViewFrom({}, light.Owner().Rotation())};
    for (int i = 0; i < count; ++i) {
        const float from = i == 0 ? camera.nearClip : shadows.ends[i - 1];
        view.cameraToClip = LightProjection(CornersOfStretch(camera, from, shadows.ends[i], view.worldToCamera), side);
        const int column = i % 2;
        const int row = i / 2;
        const Painter::Scope cell({.place = &atlas, .viewport = {column * side, row * side, side, side}});
        DrawCasters(camera, light, view);

        // Shrinks the range 0..1 into the cell and leaves depth alone. In an atlas of four, map 1
        // lands at x 0.5 to 1 and y 0 to 0.5.
        const Matrix4 intoCell = Compose(Vector3(column, row, 0) * share, {}, {share, share, 1});
        shadows.worldToMap[i] = intoCell * ClipToTexture() * view.cameraToClip * view.worldToCamera;
    }
    return shadows;
}

}  // namespace engine
