/*
 * Draws full-area quads, fills and copies by way of Painter, and passes loose meshes on to
 * CameraPass. ScreenQuad and Copy both end in Cover, which draws one shared quad straight in clip
 * space; Copy and Fill first open a Painter::Scope on the destination, so that the drawing lands
 * there.
 */
#include "engine/graphics/Drawing.h"

#include <stdexcept>

#include "engine/graphics/gpu/CameraPass.h"
#include "engine/graphics/gpu/Painter.h"

namespace engine {
namespace {

/// The quad that fills clip space.
Mesh& CoveringQuad(Pixel color) {
    static Ref<Mesh> quad;
    // The mesh is rebuilt only when the colour changes. All its vertices carry the same colour, so
    // the first one tells.
    if (quad && quad->Shape().vertices.front().color == color) return *quad;

    // A copy, since the built-in quad is shared. Doubling takes its corners from 0.5 to 1, the
    // edge of clip space.
    Geometry shape = Mesh::Quad()->Shape();
    for (Vertex& vertex : shape.vertices) {
        vertex.position *= 2;
        vertex.color = color;
    }
    if (!quad) quad = MakeAsset<Mesh>();
    quad->SetShape(std::move(shape));
    return *quad;
}

void Cover(Material& material, std::optional<int> pass, Color color, Texture* mainTexture) {
    if (!material.shader) return;
    const PassInputs inputs{.mainTexture = mainTexture, .overlay = true};
    Painter::Draw({CoveringQuad(Pixel::From(color))}, *material.shader, material, inputs, pass);
}

Material& CopyMaterial() {
    static Ref<Material> material;
    // Made again if its shader has gone.
    if (!material || !material->shader) material = MakeAsset<Material>(Shader::BuiltIn("Copy"));
    return *material;
}

}  // namespace

void Drawing::ScreenQuad(Material& material, int pass, Color color) {
    Cover(material, pass, color, nullptr);
}

void Drawing::ScreenQuad(Texture& texture) {
    Cover(CopyMaterial(), 0, kWhite, &texture);
}

void Drawing::Fill(RenderTexture& destination, Color color) {
    const Painter::Scope scope(Canvas::Whole(destination));
    Painter::Clear(&color, true);
}

void Drawing::Copy(Texture& source, RenderTexture& destination) {
    Copy(source, destination, CopyMaterial());
}

void Drawing::Copy(Texture& source, RenderTexture& destination, Material& material, std::optional<int> pass) {
    // The pass would read the texture it is writing.
    if (&source == &destination) throw std::invalid_argument("a texture cannot be copied onto itself");
    const Painter::Scope scope(Canvas::Whole(destination));
    Cover(material, pass, kWhite, &source);
}

void Drawing::MeshThisFrame(Mesh& mesh, const Matrix4& localToWorld, Material& material, int layer, int sortingOrder) {
    CameraPass::AddLoose({mesh, material, localToWorld, layer, sortingOrder});
}

bool Drawing::IsCullingInverted() {
    return Painter::cullingInverted;
}

void Drawing::SetCullingInverted(bool inverted) {
    Painter::cullingInverted = inverted;
}

}  // namespace engine
