/*
 * Renders one camera from start to end: it gathers what the camera sees, draws it in a fixed
 * order, tells the handlers and lets the image effects rework the result. Run drives these steps,
 * and they share inputs_, which PrepareInputs fills for the pass and the draws then overwrite item
 * by item. Passes running inside one another form a chain through innermost and outer_.
 * JoinFrameLoop ties this to the frame: RenderFrame takes the running cameras in turn, and loose
 * meshes last until the Present stage.
 */
#include "engine/graphics/gpu/CameraPass.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Format.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/cameras/Lighting.h"
#include "engine/graphics/cameras/Projector.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/gpu/ShadowMaps.h"

namespace engine {
namespace {

// Head of the chain of passes under way, linked by outer_; null while no camera renders.
CameraPass* innermost = nullptr;

std::vector<LooseMesh>& LooseMeshes() {
    static std::vector<LooseMesh> meshes;
    return meshes;
}

Canvas CanvasOf(const Camera& camera) {
    const Rect area = camera.PixelViewport();
    Canvas canvas{.viewport = {SaturateToInt(area.x), SaturateToInt(area.y), SaturateToInt(area.width),
                               SaturateToInt(area.height)}};
    if (camera.targetTexture) canvas.place = camera.targetTexture;
    return canvas;
}

// Linear fog is x * d + y for a distance d: a start of 10 and an end of 60 give -0.02 and 1.2,
// hence 1 at distance 10 and 0 at 60. Exponential fog is 2^(z * d), where the factor log2(e) turns
// e^(-density * d) into a power of two.
Vector3 FogTerms(const Air& air) {
    if (!air.fog) return PassInputs().fogTerms;
    if (Atmosphere::fogMode == FogMode::Exponential) return {0, 1, -air.fogDensity * std::numbers::log2e_v<float>};
    // Keeps the divisions below finite when the end lies at or before the start.
    const float depth = std::max(air.fogEnd - air.fogStart, 1e-3F);
    return {-1 / depth, air.fogEnd / depth, 0};
}

// Deferred is per pixel whatever the quality setting, while Forward also needs a pixel light count
// above zero.
Shading ShadingOf(const Camera& camera) {
    if (camera.lightingPath == LightingPath::Deferred) return Shading::PerPixel;
    const bool perPixel = camera.lightingPath == LightingPath::Forward && Quality::pixelLightCount > 0;
    return perPixel ? Shading::PerPixel : Shading::PerVertex;
}

bool ShowsShadows(const DrawList::Item& item) {
    return item.receivesShadows && item.material->shader && item.material->shader->IsLit();
}

Painter::Part PartOf(const DrawList::Item& item) {
    return {*item.mesh, item.subMesh, item.subMeshCount};
}

}  // namespace

// The static connections are made by the first call, so later calls change nothing.
void CameraPass::JoinFrameLoop() {
    static const Connection rendering = FrameLoop::At(Stage::Cameras, RenderFrame);
    static const Connection forgetting = FrameLoop::At(Stage::Present, [] { LooseMeshes().clear(); });
}

void CameraPass::AddLoose(LooseMesh mesh) {
    JoinFrameLoop();
    LooseMeshes().push_back(std::move(mesh));
}

Camera* CameraPass::CurrentCamera() {
    return innermost ? &innermost->camera_ : nullptr;
}

// The tag is kept as a view, so its text must outlive the pass. The whole chain is searched: A may
// render B, but B may not render A again. The throw has to come before innermost changes, because
// no destructor runs for a pass that was never built.
CameraPass::CameraPass(Camera& camera, Shader* replacement, std::string_view tag)
    : camera_(camera), replacement_(replacement), tag_(tag), outer_(innermost) {
    for (const CameraPass* pass = outer_; pass; pass = pass->outer_) {
        if (&pass->camera_ != &camera) continue;
        throw std::logic_error(Format("the camera \"{0}\" is rendering already", camera.Name()));
    }
    innermost = this;
}

// Passes must end in the reverse order of their start, as local objects do, or the chain would
// lead to one that is gone.
CameraPass::~CameraPass() {
    innermost = outer_;
}

void CameraPass::Run() {
    DrawList list(camera_);
    Collect(list);
    // The OnBeforeDraw handlers ran inside Collect and may have destroyed the camera.
    if (!camera_.IsAlive()) return;

    const Canvas canvas = CanvasOf(camera_);
    const Painter::Scope scope(canvas);
    if (canvas.Target()) Draw(list.Finish());
    if (&camera_ == Camera::Main()) Gizmos::Draw(camera_);
    // Comes before the image effects, so that what a handler adds to the canvas is part of the
    // picture they receive.
    camera_.Owner().Notify<AfterRenderHandler>([&](AfterRenderHandler& handler) { handler.OnAfterRender(camera_); });
    if (!canvas.viewport.IsEmpty()) ApplyImageEffects(canvas);
}

void CameraPass::RenderFrame() {
    Painter::Clear(&kBlack, true);
    for (Camera* camera : Camera::AllRunning()) {
        // Asked again, since the handlers of an earlier camera may have stopped this one.
        if (camera->IsRunning()) Guard([&] { camera->Render(); });
    }
    Renderer::SettleVisibility();
}

// Goes through the renderers in separate rounds: first cull and mark, then notify, then collect.
// Handlers thus run before any geometry is taken, but a renderer that a handler moves into view is
// not picked up in this pass. Loose meshes are culled alike and notify nobody.
void CameraPass::Collect(DrawList& list) {
    const Frustum frustum = camera_.ViewFrustum();
    std::vector<Renderer*> inView;
    for (Renderer* renderer : Renderer::AllRunning()) {
        if (!InMask(camera_.cullingMask, renderer->Owner().Layer()) || !frustum.Meets(renderer->WorldBounds()))
            continue;
        renderer->seen_ = true;
        inView.push_back(renderer);
    }
    for (Renderer* renderer : inView) {
        // A handler of an earlier renderer may have stopped this one.
        if (!renderer->IsRunning()) continue;
        renderer->Owner().Notify<BeforeDrawHandler>([&](BeforeDrawHandler& handler) { handler.OnBeforeDraw(camera_); });
    }
    for (Renderer* renderer : inView) {
        if (renderer->IsRunning()) Guard([&] { list.Collect(*renderer); });
    }
    for (const LooseMesh& loose : LooseMeshes()) {
        if (!loose.mesh || !loose.material || !InMask(camera_.cullingMask, loose.layer)) continue;
        if (frustum.Meets(loose.WorldBounds())) list.Collect(loose);
    }
}

// Relies on the list having its opaque items first, as partition_point finds the border by
// bisection. The sky follows the opaque items so that it fills only what they left open, and
// transparent ones come last to blend over both.
void CameraPass::Draw(Items items) {
    PrepareInputs(items);
    Clear();
    const auto firstTransparent = std::ranges::partition_point(items, &Item::IsOpaque);
    const Items opaque(items.begin(), firstTransparent);
    for (const Item& item : opaque) DrawItem(item);
    DrawSky();
    // A copy, since the error line of a shader that does not compile reaches listeners.
    for (const auto projectors = Projector::AllRunning(); const Projector* projector : projectors) {
        Project(*projector, opaque);
    }
    for (const Item& item : Items(firstTransparent, items.end())) DrawItem(item);
}

void CameraPass::PrepareInputs(Items items) {
    const Air air = Atmosphere::Current();
    inputs_.worldToCamera = camera_.WorldToCamera();
    inputs_.cameraToClip = camera_.Projection();
    // The last column of the camera-to-world matrix is the camera's position.
    inputs_.cameraPosition = glm::inverse(inputs_.worldToCamera)[3];
    inputs_.ambientColor = air.ambient;
    inputs_.fogColor = air.fogColor;
    inputs_.fogTerms = FogTerms(air);

    shading_ = ShadingOf(camera_);
    const bool wantsShadows = shading_ == Shading::PerPixel && !replacement_ && Quality::shadowDistance > 0;
    const Light* caster = wantsShadows ? Light::ShadowCaster() : nullptr;
    // Leaving here keeps shadowCaster_ null, so DrawItem never chooses Shadowed without maps to
    // read.
    if (!caster || std::ranges::none_of(items, ShowsShadows)) return;
    shadowCaster_ = caster;
    inputs_.shadows = DrawShadowMaps(camera_, *caster);
}

void CameraPass::Clear() const {
    if (camera_.clearMode == ClearMode::Nothing) return;
    Painter::Clear(camera_.clearMode == ClearMode::Depth ? nullptr : &camera_.backgroundColor, true);
}

void CameraPass::DrawItem(const Item& item) {
    Shader* shader = ShaderOf(item);
    if (!shader) return;
    const Light* light = Light::For(item.layer);
    inputs_.towardsLight = light ? -light->Owner().Forward() : kUp;
    inputs_.lightColor = light ? Color::FromVector(light->color.AsVector() * light->intensity) : kBlack;
    // The maps belong to a single light, so an item lit by another one keeps the plain shading.
    inputs_.shading = light && light == shadowCaster_ && item.receivesShadows ? Shading::Shadowed : shading_;
    inputs_.objectToWorld = item.localToWorld;
    Painter::Draw(PartOf(item), *shader, *item.material, inputs_);
}

// With a tag, the item's own shader must carry a value for it and the replacement the same one:
// "tree" against "tree" is replaced, "rock" against "tree" is left out. A shader without the tag
// is left out even if the replacement lacks it too.
Shader* CameraPass::ShaderOf(const Item& item) const {
    Shader* own = item.mesh && item.material ? item.material->shader.Get() : nullptr;
    if (!own || !replacement_) return own;
    const bool matches = tag_.empty() || (!own->Tag(tag_).empty() && own->Tag(tag_) == replacement_->Tag(tag_));
    return matches ? replacement_.Get() : nullptr;
}

void CameraPass::DrawSky() const {
    const Material* material = SkyMaterial();
    if (!material) return;
    // A lens of its own: the camera's may be orthographic, or cut off obliquely.
    const Lens lens{.fieldOfView = camera_.fieldOfView, .nearClip = 0.001F, .farClip = 2};
    // A copy, so that the sky's matrices do not leak into the items drawn afterwards.
    PassInputs inputs = inputs_;
    inputs.objectToWorld = Matrix4();
    // The 3 x 3 part drops the translation, which keeps the cube centred on the camera wherever it
    // goes.
    inputs.worldToCamera = glm::mat3(inputs_.worldToCamera);
    inputs.cameraToClip = lens.ProjectionAt(camera_.Aspect());
    inputs.shading = shading_;

    Gpu::PinToFarPlane(true);
    Guard([&] { Painter::Draw({*Mesh::Cube()}, *material->shader, *material, inputs); });
    // Left pinned, all later draws would land on the far plane as well.
    Gpu::PinToFarPlane(false);
}

const Material* CameraPass::SkyMaterial() const {
    const Skybox* skybox = camera_.clearMode == ClearMode::Skybox ? camera_.Owner().Get<Skybox>() : nullptr;
    const bool usable = skybox && skybox->IsEnabled() && skybox->material && skybox->material->shader;
    return usable ? skybox->material.Get() : nullptr;
}

// Draws the opaque items a second time with the projector's material, skipping those outside its
// frustum. Light direction and colour stay as the last DrawItem left them.
void CameraPass::Project(const Projector& projector, Items opaque) {
    const Ref<Material> material = projector.material;
    if (replacement_ || !material || !InMask(camera_.cullingMask, projector.Owner().Layer())) return;
    const Matrix4 worldToClip = projector.WorldToClip();
    const Frustum frustum = Frustum::Of(worldToClip);
    inputs_.worldToProjector = ClipToTexture() * worldToClip;
    inputs_.shading = shading_;
    for (const Item& item : opaque) {
        if (!material->shader || InMask(projector.ignoreLayers, item.layer) || !frustum.Meets(item.worldBounds))
            continue;
        inputs_.objectToWorld = item.localToWorld;
        Painter::Draw(PartOf(item), *material->shader, *material, inputs_);
    }
}

void CameraPass::ApplyImageEffects(const Canvas& canvas) const {
    const auto isEffect = [](Component* each) { return each->IsRunning() && dynamic_cast<ImageEffect*>(each); };
    // Leaves before two textures are borrowed for nothing.
    if (std::ranges::none_of(camera_.Owner().Components(), isEffect)) return;

    const TargetFormat format{canvas.viewport.width, canvas.viewport.height};
    const BorrowedTexture first(format);
    const BorrowedTexture second(format);
    RenderTexture* picture = &*first;
    RenderTexture* spare = &*second;
    if (GpuTarget* target = canvas.Target()) target->CopyTo(picture->Target(), canvas.viewport);
    // Each effect reads picture and writes spare, and the swap makes its output the next input.
    // With two effects the picture goes from first to second and back to first, so picture is the
    // latest result at the end.
    camera_.Owner().Notify<ImageEffect>([&](ImageEffect& effect) {
        effect.OnImage(*picture, *spare);
        std::swap(picture, spare);
    });
    Drawing::ScreenQuad(*picture);
}

}  // namespace engine
