#pragma once

#include <optional>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/RenderTexture.h"

namespace engine {

/// Drawing without a renderer. While no display is open, nothing is drawn. Main thread only.
class Drawing {
public:
    /// Covers the viewport of the camera that is rendering, or else the screen, with one pass of a material. The quad
    /// has texture coordinates from 0 to 1, and `color` as its vertex colour.
    static void ScreenQuad(Material& material, int pass = 0, Color color = kWhite);
    /// Overwrites the same area with a texture.
    static void ScreenQuad(Texture& texture);

    static void Fill(RenderTexture& destination, Color color);
    /// Fills `destination` with `source`. Throws when they are the same texture.
    static void Copy(Texture& source, RenderTexture& destination);
    /// The same through one pass of a material, or through all; `source` stands in for its "_MainTex".
    static void Copy(Texture& source, RenderTexture& destination, Material& material,
                     std::optional<int> pass = std::nullopt);

    /// Has this frame's cameras draw a mesh.
    static void MeshThisFrame(Mesh& mesh, const Matrix4& localToWorld, Material& material, int layer,
                              int sortingOrder = 0);

    /// While this is on, front and back of every triangle change places, as they do in a mirror.
    static bool IsCullingInverted();
    static void SetCullingInverted(bool inverted);
};

}  // namespace engine
