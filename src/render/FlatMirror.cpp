/*
 * Renders the scene from a mirrored camera into a texture just before the surface is drawn, then
 * gives the texture and a matching matrix to the surface's materials. OnBeforeDraw runs the steps
 * in a fixed order: texture, camera, look, aim, render, publish. They run inside a
 * ReflectionScope, because inverted culling, the pixel light count and the rendering flag are
 * shared beyond this component. Textures and reflection cameras are kept between frames, with one
 * camera for each source, until OnDisable frees them.
 */
#include "render/FlatMirror.h"

#include <utility>

#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Format.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/cameras/Lighting.h"

namespace orvane {
namespace {

using namespace engine;

constexpr int kDepthBits = 16;

// The result holds the normal in xyz and the offset in w, so its dot product with (p, 1) is the
// signed distance of p, provided the normal has unit length. The point (0, 2, 0) with normal (0,
// 1, 0) gives (0, 1, 0, -2), and a point at height 5 is then at distance 3.
Vector4 PlaneThrough(Vector3 point, Vector3 normal) {
    return {normal, -glm::dot(normal, point)};
}

// Moves a point back along the normal by twice its distance from the plane. For the plane (0, 1,
// 0, -2), height 5 becomes 5 - 2 * 3 = -1. The zero in the first factor leaves w unchanged.
Matrix4 ReflectionAbout(Vector4 plane) {
    return Matrix4() - 2.0F * glm::outerProduct(Vector4(Vector3(plane), 0), plane);
}

void CopyLook(Camera& reflection, const Camera& source) {
    static_cast<Lens&>(reflection) = source;
    reflection.clearMode = source.clearMode;
    reflection.backgroundColor = source.backgroundColor;
    reflection.SetAspect(source.Aspect());

    // The reflection camera is reused, so a missing or disabled sky has to clear the material;
    // otherwise the sky of an earlier frame would stay.
    const Skybox* sky = source.Owner().Get<Skybox>();
    reflection.Owner().GetOrAdd<Skybox>()->material = sky && sky->IsEnabled() ? sky->material : nullptr;
}

/// An axis without any scale stays without.
Matrix4 InverseScale(Vector3 scale) {
    Matrix4 inverse;
    for (int axis = 0; axis < 3; ++axis) inverse[axis][axis] = scale[axis] == 0 ? 0 : 1 / scale[axis];
    return inverse;
}

}  // namespace

/// Sets the engine up for a reflection, and puts all back however that ends.
class FlatMirror::ReflectionScope {
public:
    explicit ReflectionScope(bool withoutPixelLights) {
        s_InsideRendering = true;
        // The optional stays empty when the lights are left alone, which tells the destructor that
        // there is no count to put back.
        if (withoutPixelLights) pixelLightCount_ = std::exchange(Quality::pixelLightCount, 0);
        // A reflection reverses the winding of triangles, so with normal culling the front faces
        // would vanish and the back faces would show.
        Drawing::SetCullingInverted(true);
    }
    ReflectionScope(const ReflectionScope&) = delete;
    ReflectionScope& operator=(const ReflectionScope&) = delete;
    ~ReflectionScope() {
        Drawing::SetCullingInverted(false);
        if (pixelLightCount_) Quality::pixelLightCount = *pixelLightCount_;
        s_InsideRendering = false;
    }

private:
    std::optional<int> pixelLightCount_;
};

const std::vector<Ref<Material>>& FlatMirror::materials() {
    // An empty list counts as cached too, so a renderer that is missing at the first call is not
    // looked for again.
    if (!materials_) {
        const Renderer* renderer = Owner().Get<Renderer>();
        materials_ = renderer ? renderer->SharedMaterials() : std::vector<Ref<Material>>();
    }
    return *materials_;
}

void FlatMirror::OnBeforeDraw(Camera& /*camera*/) {
    const Renderer* renderer = Owner().Get<Renderer>();
    if (!renderer || !renderer->IsEnabled() || !renderer->SharedMaterial() || !mirrorCamera || s_InsideRendering)
        return;

    const ReflectionScope scope(m_DisablePixelLights);
    Camera& source = *mirrorCamera;
    PrepareTexture();
    Camera& reflection = ReflectionCameraOf(source);
    CopyLook(reflection, source);
    Aim(reflection, source);
    reflection.cullingMask = m_ReflectLayers & ~MaskOf(kWaterLayer);
    reflection.targetTexture = m_ReflectionTexture;
    reflection.Render();
    // Aim put the object at the mirrored position for the render, so it may move to the source's
    // position only afterwards.
    reflection.Owner().SetPosition(source.Owner().Position());
    Publish(source);
}

void FlatMirror::OnDisable() {
    if (m_ReflectionTexture) m_ReflectionTexture->Unload();
    m_ReflectionTexture = nullptr;
    // The map is emptied before any camera is destroyed, so the loop runs over a local copy and
    // the member holds no half-destroyed entries.
    for (const auto& [source, reflection] : std::exchange(m_ReflectionCameras, {})) {
        if (reflection) reflection->Owner().DestroyNow();
    }
}

void FlatMirror::PrepareTexture() {
    // Comparing the width is enough, as the texture is made square.
    if (m_ReflectionTexture && m_ReflectionTexture->Width() == m_TextureSize) return;
    if (m_ReflectionTexture) m_ReflectionTexture->Unload();
    m_ReflectionTexture = MakeAsset<RenderTexture>(TargetFormat{m_TextureSize, m_TextureSize, kDepthBits});
    m_ReflectionTexture->SetName(Format("__MirrorReflection{0}", Serial()));
}

Camera& FlatMirror::ReflectionCameraOf(Camera& source) {
    // A source not met before gets an empty entry here, and a reflection camera destroyed
    // elsewhere leaves one; both cases lead to a new camera.
    Ref<Camera>& reflection = m_ReflectionCameras[source];
    if (!reflection) {
        reflection =
            SceneObject::Create(Format("Mirror Refl Camera id{0} for {1}", Serial(), source.Serial()))->Add<Camera>();
        reflection->SetEnabled(false);
    }
    return *reflection;
}

void FlatMirror::Aim(Camera& reflection, const Camera& source) const {
    const Vector3 normal = Owner().Up();
    // The offset raises the mirror plane itself, not just the cut. With a surface at height 0 and
    // an offset of 0.07, a point at height 1 is reflected to -0.86.
    const Vector3 point = Owner().Position() + normal * m_ClipPlaneOffset;
    const Matrix4 mirroring = ReflectionAbout(PlaneThrough(point, normal));
    // The rightmost matrix acts first: a world point is mirrored, then seen through the source's
    // view.
    const Matrix4 view = source.WorldToCamera() * mirroring;
    reflection.customWorldToCamera = view;

    // With the surface as the near plane, nothing that lies below it gets into the picture.
    const Vector4 clipPlane = PlaneThrough(view * Vector4(point, 1), Normalized(view * Vector4(normal, 0)));
    // The clip plane is given in the space of the mirrored view. That is why the point was
    // transformed with w = 1, which includes the translation, and the normal with w = 0, which
    // leaves it out.
    reflection.customProjection = ObliqueProjection(source.Projection(), clipPlane);

    const Vector3 angles = source.Owner().EulerAngles();
    reflection.Owner().SetPosition(mirroring * Vector4(source.Owner().Position(), 1));
    reflection.Owner().SetEulerAngles({0, angles.y, angles.z});
}

void FlatMirror::Publish(const Camera& source) {
    // Read from right to left: the inverse scale cancels the scale already contained in the
    // incoming points, then they go to world, view, clip and texture space. The source's
    // unmirrored view serves here because a point on the mirror plane is its own reflection.
    const Matrix4 surfaceToPicture = ClipToTexture() * source.Projection() * source.WorldToCamera() *
                                     Owner().LocalToWorld() * InverseScale(Owner().WorldScale());
    for (const Ref<Material>& material : materials()) {
        if (!material) continue;
        if (material->HasProperty("_ReflectionTex")) material->SetTexture("_ReflectionTex", m_ReflectionTexture.Get());
        material->SetMatrix("_ProjMatrix", surfaceToPicture);
    }
}

}  // namespace orvane
