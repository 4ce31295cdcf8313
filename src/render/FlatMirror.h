#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/cameras/Camera.h"

namespace orvane {

/// Makes the renderer beside it a flat mirror, whose normal is its object's up axis. Just before it is drawn, the scene
/// is rendered as `mirrorCamera` sees it in the surface. The renderer's materials get that picture as "_ReflectionTex",
/// and as "_ProjMatrix" what takes a point of the surface, in its own space but at its world scale, into the picture.
class FlatMirror final : public engine::Component, public engine::BeforeDrawHandler {
public:
    /// Never seen in a reflection: the layer of the mirrors themselves.
    static constexpr int kWaterLayer = 4;

    template <class Field>
    static void ListFields(Field& field) {
        field("m_DisablePixelLights", &FlatMirror::m_DisablePixelLights);
        field("m_TextureSize", &FlatMirror::m_TextureSize);
        field("m_ClipPlaneOffset", &FlatMirror::m_ClipPlaneOffset);
        field("m_ReflectLayers", &FlatMirror::m_ReflectLayers);
        field("mirrorCamera", &FlatMirror::mirrorCamera);
    }

    /// The renderer's shared materials, as they were when first asked for.
    const std::vector<engine::Ref<engine::Material>>& materials();

    void OnBeforeDraw(engine::Camera& camera) override;

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    /// How far above the surface the reflection is cut off.
    float m_ClipPlaneOffset = 0.07F;
    engine::LayerMask m_ReflectLayers = engine::kAllLayers;
    engine::Ref<engine::Camera> mirrorCamera;

private:
    class ReflectionScope;

    void OnDisable() override;
    void PrepareTexture();
    engine::Camera& ReflectionCameraOf(engine::Camera& source);
    void Aim(engine::Camera& reflection, const engine::Camera& source) const;
    void Publish(const engine::Camera& source);

    /// Shared by all mirrors, so that none reflects inside a reflection.
    static inline bool s_InsideRendering = false;

    std::unordered_map<engine::Ref<engine::Camera>, engine::Ref<engine::Camera>> m_ReflectionCameras;
    engine::Ref<engine::RenderTexture> m_ReflectionTexture;
    std::optional<std::vector<engine::Ref<engine::Material>>> materials_;
};

}  // namespace orvane
