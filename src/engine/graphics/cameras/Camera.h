#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/Layers.h"
#include "engine/graphics/cameras/Frustum.h"
#include "engine/graphics/materials/RenderTexture.h"
#include "engine/graphics/materials/Shader.h"

namespace engine {

class Camera;

/// For a component beside a camera: the camera has drawn, and `Drawing` still draws into its viewport.
class AfterRenderHandler {
public:
    virtual ~AfterRenderHandler() = default;
    virtual void OnAfterRender(Camera& camera) = 0;
};

/// For a component beside a camera: changes its picture, after the `AfterRenderHandler`s and in the order added.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    /// Must fill `destination`, which has the size of `source`. Should it throw, the picture stays as it was.
    virtual void OnImage(RenderTexture& source, RenderTexture& destination) = 0;
};

/// What a camera wipes before it draws. `Skybox` without a running `Skybox` component is `SolidColor`.
enum class ClearMode { Skybox, SolidColor, Depth, Nothing };
constexpr auto Members(ClearMode) {
    using enum ClearMode;
    return std::to_array<EnumMember<ClearMode>>(
        {{"Skybox", Skybox}, {"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}});
}

/// Where light is worked out.
enum class LightingPath {
    Forward,    ///< for each pixel and with shadows, as far as `Quality::pixelLightCount` allows
    VertexLit,  ///< for each vertex, without shadows
    Deferred,   ///< for each pixel, whatever the quality says
};
constexpr auto Members(LightingPath) {
    using enum LightingPath;
    return std::to_array<EnumMember<LightingPath>>(
        {{"Forward", Forward}, {"VertexLit", VertexLit}, {"Deferred", Deferred}});
}

/// All that can be set on a camera.
struct CameraSettings : Lens {
    float depth = 0;  ///< cameras draw from the lowest to the highest
    ClearMode clearMode = ClearMode::Skybox;
    Color backgroundColor = kTransparent;
    LayerMask cullingMask = kAllLayers;
    LayerMask eventMask = kAllLayers;  ///< the layers that take pointer events through this camera
    Rect viewport{0, 0, 1, 1};         ///< as fractions of the target, from its bottom left corner
    LightingPath lightingPath = LightingPath::Forward;
    Ref<RenderTexture> targetTexture;  ///< the screen when there is none

    // While set, these stand in for what the viewport, the object's placement and the lens would give.
    std::optional<float> customAspect;
    std::optional<Matrix4> customWorldToCamera;
    std::optional<Matrix4> customProjection;
};

/// Draws the scene as seen along its object's forward axis: in every frame while it runs, and whenever `Render` is
/// called. Without an open display it does everything but draw.
///
/// Screen points are pixels from the target's bottom left corner, and viewport points run from 0 to 1 across the
/// viewport; the z of both is the distance in front of the camera.
class Camera final : public Component, public CameraSettings {
public:
    /// The tag of the main camera's object.
    static constexpr std::string_view kMainTag = "MainCamera";

    template <class Field>
    static void ListFields(Field& field) {
        Lens::ListFields(field);
        field("depth", &Camera::depth);
        field("clearMode", &Camera::clearMode);
        field("backgroundColor", &Camera::backgroundColor);
        field("cullingMask", &Camera::cullingMask);
        field("eventMask", &Camera::eventMask);
        field("viewport", &Camera::viewport);
        field("lightingPath", &Camera::lightingPath);
        field("targetTexture", &Camera::targetTexture);
    }

    /// The first running camera whose object has `kMainTag`, or null.
    static Camera* Main();
    /// The camera that is rendering now, or null.
    static Camera* Current();
    /// Those that run, in the order they draw.
    static std::vector<Camera*> AllRunning();

    /// Takes another camera's settings, and puts this one's object where the other's is.
    void CopyFrom(const Camera& other);

    /// Draws now, enabled or not. Throws when this camera is rendering already.
    void Render();
    /// Draws each surface with `shader` in place of its own. With a `tag`, only surfaces are drawn whose shader has
    /// the same value for it as `shader` has.
    void RenderWithShader(Shader& shader, std::string_view tag);

    /// The viewport in the target's pixels, cut to the target.
    Rect PixelViewport() const;
    void SetPixelViewport(Rect pixels);
    /// Width ÷ height.
    float Aspect() const;
    void SetAspect(float aspect) { customAspect = aspect; }

    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;
    Frustum ViewFrustum() const { return Frustum::Of(Projection() * WorldToCamera()); }

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// From the near plane, through a screen point.
    Ray ScreenRay(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector2 TargetSize() const;
};

}  // namespace engine
