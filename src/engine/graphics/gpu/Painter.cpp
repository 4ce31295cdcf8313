/*
 * Turns a part of a mesh, a shader and a material into draw calls on the current canvas. One
 * shared slot holds that canvas: a scope fills it and later puts back what was there, while
 * clearing and drawing read it afresh at each call. The canvas yields a device target, or null,
 * which ends the call with nothing drawn. For each pass the program is put in use first, then a
 * writer sets its uniforms and textures, and only then come the target, the state and the mesh.
 */
#include "engine/graphics/gpu/Painter.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/core/frame/Screen.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/gpu/ShaderCode.h"

namespace engine {
namespace {

constexpr int kScreenDepthBits = 24;

// Empty outside any scope. There is one slot and no stack: the canvases further out are kept by
// the scopes themselves.
std::optional<Canvas>& ScopedCanvas() {
    static std::optional<Canvas> canvas;
    return canvas;
}

Canvas CurrentCanvas() {
    return ScopedCanvas() ? *ScopedCanvas() : Canvas::WholeScreen();
}

/// Sets the uniforms of one pass, giving each texture the next free unit.
class UniformWriter {
public:
    // Keeps references only, so the program and the canvas must outlive it. `Draw` makes a new
    // writer for each pass, which starts the units at 0 again.
    UniformWriter(const GpuProgram& program, const Canvas& canvas) : program_(program), canvas_(canvas) {}

    void WriteStandard(const PassInputs& inputs) {
        using namespace uniform;
        program_.Set(kObjectToClip, inputs.cameraToClip * (inputs.worldToCamera * inputs.objectToWorld));
        program_.Set(kObjectToWorld, inputs.objectToWorld);
        // Setting a uniform that is not read does nothing anyway; the check here saves working out
        // the matrix.
        if (program_.Reads(kNormalToWorld)) program_.Set(kNormalToWorld, NormalMatrix(inputs.objectToWorld));
        program_.Set(kWorldToCamera, inputs.worldToCamera);
        program_.Set(kCameraToClip, inputs.cameraToClip);
        program_.Set(kWorldToProjector, inputs.worldToProjector);
        program_.Set(kCameraPosition, Vector4(inputs.cameraPosition, 1));
        program_.Set(kTime, static_cast<float>(Clock::Time()));
        program_.Set(kTowardsLight, Vector4(inputs.towardsLight, 0));
        program_.Set(kLightColor, inputs.lightColor.AsVector());
        program_.Set(kAmbientColor, inputs.ambientColor.AsVector());
        program_.Set(kFogColor, inputs.fogColor.AsVector());
        program_.Set(kFogTerms, Vector4(inputs.fogTerms, 0));
        if (program_.Reads(kShadowMap) && inputs.shadows.map) WriteShadows(inputs.shadows);
    }

    // The index counts every property, read or not, because `UniformNames` lays out the places by
    // walking the properties in the same order. A replaced main texture still gets the tiling of
    // the material.
    void WriteProperties(const Shader& shader, const Material& material, Texture* mainTexture) {
        int index = 0;
        for (const Shader::Property& property : shader.Properties()) {
            const ShaderValue& value = material.ValueOf(property);
            if (const auto* number = std::get_if<float>(&value)) {
                program_.Set(uniform::ValueOf(index), *number);
            } else if (const auto* vector = std::get_if<Vector4>(&value)) {
                program_.Set(uniform::ValueOf(index), *vector);
            } else if (const auto* matrix = std::get_if<Matrix4>(&value)) {
                program_.Set(uniform::ValueOf(index), *matrix);
            } else {
                const bool replaced = mainTexture && property.name == Material::kMainTexture;
                WriteTexture(index, replaced ? mainTexture : std::get<Ref<Texture>>(value).Get());
                program_.Set(uniform::TilingOf(index), material.Tiling(property.name));
            }
            ++index;
        }
    }

private:
    void WriteShadows(const ShadowInputs& shadows) {
        program_.Set(uniform::kWorldToShadow, shadows.worldToMap);
        program_.Set(uniform::kShadowEnds, shadows.ends);
        program_.Set(uniform::kShadowStrength, shadows.strength);
        shadows.map->Bind(nextUnit_, TextureFilter::Bilinear, TextureWrap::Clamp);
        program_.SetTextureUnit(uniform::kShadowMap, nextUnit_++);
    }

    // White stands in for a texture that is missing or is the canvas itself, so the sampler has
    // something to read either way.
    void WriteTexture(int property, Texture* given) {
        // Reading the texture that is being drawn into is undefined: a mirror that sees itself does that.
        const auto* drawnInto = std::get_if<Ref<RenderTexture>>(&canvas_.place);
        const bool readable = given && !(drawnInto && drawnInto->Get() == given);
        Texture& texture = readable ? *given : *Texture::White();

        // For a texture of 256 x 128 this is (1/256, 1/128, 256, 128). It is set before the check
        // below, since a shader may ask for the size without reading the texture; such a texture
        // takes up no unit.
        program_.Set(uniform::TexelOf(property), Vector4(1.0F / texture.Size(), texture.Size()));
        if (!program_.Reads(uniform::ValueOf(property))) return;
        texture.OnDevice().Bind(nextUnit_, texture.filter, texture.wrap);
        program_.SetTextureUnit(uniform::ValueOf(property), nextUnit_++);
    }

    const GpuProgram& program_;
    const Canvas& canvas_;
    int nextUnit_ = 0;
};

// Works on a copy, so the pass keeps its own state for later draws.
PassState AsOverlay(PassState state) {
    state.depthTest = DepthTest::Always;
    state.depthWrite = false;
    state.cull = Cull::None;
    return state;
}

}  // namespace

Canvas Canvas::WholeScreen() {
    return {.viewport = {0, 0, Screen::Width(), Screen::Height()}};
}

Canvas Canvas::Whole(RenderTexture& texture) {
    return {.place = Ref(texture), .viewport = {0, 0, texture.Width(), texture.Height()}};
}

// The device is checked first, because the screen's target can only be made while it is open. An
// empty viewport or scissor also gives null, which spares callers a check of their own.
GpuTarget* Canvas::Target() const {
    if (!Gpu::IsOpen() || viewport.IsEmpty() || scissor.IsEmpty()) return nullptr;
    if (const auto* texture = std::get_if<Ref<RenderTexture>>(&place))
        return *texture ? &(*texture)->Target() : nullptr;
    if (const auto* target = std::get_if<GpuTarget*>(&place)) return *target;
    return &Painter::ScreenTarget();
}

// Scopes must end in the reverse order of their making, as locals do, since each puts back the
// canvas it found.
Painter::Scope::Scope(Canvas canvas) : outer_(std::exchange(ScopedCanvas(), std::move(canvas))) {}

Painter::Scope::~Scope() {
    ScopedCanvas() = std::move(outer_);
}

// A change of the screen's size makes a new target: the old picture is lost, and references from
// earlier calls no longer hold.
GpuTarget& Painter::ScreenTarget() {
    static std::unique_ptr<GpuTarget> screen;
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        screen = std::make_unique<GpuTarget>(TargetFormat{Screen::Width(), Screen::Height(), kScreenDepthBits});
    }
    return *screen;
}

void Painter::Clear(const Color* color, bool depth) {
    const Canvas canvas = CurrentCanvas();
    GpuTarget* target = canvas.Target();
    if (!target) return;
    target->Bind(canvas.viewport, canvas.scissor);
    Gpu::Clear(color, depth);
}

void Painter::Draw(Part part, Shader& shader, const Material& material, const PassInputs& inputs,
                   std::optional<int> onlyPass) {
    const Canvas canvas = CurrentCanvas();
    GpuTarget* target = canvas.Target();
    // Sub-meshes in a row share one range of indices, from the start of the first to the start of
    // the one after the last. With `first` 1 and `count` 2 it runs from the start of 1 to the
    // start of 3.
    const std::uint32_t firstIndex = part.mesh.Shape().SubMeshStart(part.first);
    const std::uint32_t endOfIndices = part.mesh.Shape().SubMeshStart(part.first + part.count);
    if (!target || firstIndex >= endOfIndices) return;

    // Two reversals cancel out: a mirrored object drawn while culling is inverted keeps its usual
    // front.
    const bool mirrored = cullingInverted != Mirrors(inputs.objectToWorld);
    int number = 0;
    for (Shader::Pass* pass : shader.ActivePasses()) {
        // `onlyPass` counts from 0 among the active passes, not among all that the shader has.
        // `number` moves on only when a single pass is asked for.
        if (onlyPass && *onlyPass != number++) continue;
        const GpuProgram* program = shader.ProgramOf(*pass, inputs.shading);
        // Ends the whole call: the passes after this one are not drawn either.
        if (!program) return;

        program->Use();
        UniformWriter writer(*program, canvas);
        writer.WriteStandard(inputs);
        writer.WriteProperties(shader, material, inputs.mainTexture);
        target->Bind(canvas.viewport, canvas.scissor);  // last, since bringing a texture up to date may unbind it
        Gpu::Apply(inputs.overlay ? AsOverlay(pass->state) : pass->state, mirrored);
        part.mesh.OnDevice().Draw(firstIndex, endOfIndices - firstIndex);
    }
}

}  // namespace engine
