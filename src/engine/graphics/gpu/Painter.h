#pragma once

#include <array>
#include <optional>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/RenderTexture.h"

namespace engine {

/// Where drawing goes.
struct Canvas {
    static Canvas WholeScreen();
    static Canvas Whole(RenderTexture& texture);

    /// Null while the display is closed, and once the texture is unloaded.
    GpuTarget* Target() const;

    /// The screen, or a texture, or the shadow maps.
    std::variant<std::monostate, Ref<RenderTexture>, GpuTarget*> place;
    PixelRect viewport;
    PixelRect scissor = viewport;
};

/// The shadow maps of one render.
struct ShadowInputs {
    GpuTexture* map = nullptr;
    std::array<Matrix4, 4> worldToMap;
    Vector4 ends;  ///< the distance up to which each map is used; the last is where shadows end
    float strength = 0;
};

/// What a pass is given beside its material's values.
struct PassInputs {
    Matrix4 objectToWorld;
    Matrix4 worldToCamera;
    Matrix4 cameraToClip;
    Matrix4 worldToProjector;
    Vector3 cameraPosition;
    Vector3 towardsLight = kUp;
    Color lightColor = kBlack;
    Color ambientColor = kWhite;
    Color fogColor;
    /// What the fog leaves of a surface at the distance d is (x × d + y), limited to 0..1, times 2 to the z × d.
    Vector3 fogTerms{0, 1, 0};
    Shading shading = Shading::PerPixel;
    ShadowInputs shadows;
    Texture* mainTexture = nullptr;  ///< stands in for the material's
    bool overlay = false;            ///< draws both sides, and neither tests nor writes depth
};

/// Draws passes of materials into the current canvas; does nothing while the display is closed.
class Painter {
public:
    /// Makes a canvas the current one for as long as it lives. Outside any scope that is the whole screen.
    class Scope {
    public:
        explicit Scope(Canvas canvas);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        std::optional<Canvas> outer_;
    };

    /// The triangles of `count` sub-meshes in a row.
    struct Part {
        Mesh& mesh;
        int first = 0;
        int count = 1;
    };

    /// The picture that the window shows. The display must be open.
    static GpuTarget& ScreenTarget();

    /// `color` may be null, to keep the colours.
    static void Clear(const Color* color, bool depth);
    /// Draws one pass of `shader`, or all, with the material's values.
    static void Draw(Part part, Shader& shader, const Material& material, const PassInputs& inputs,
                     std::optional<int> onlyPass = std::nullopt);

    static inline bool cullingInverted = false;
};

}  // namespace engine
