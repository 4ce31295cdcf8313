/*
 * Draws full-screen effects by copying a source picture to a destination through a material.
 * PostEffectBase::OnImage fetches the material and calls the subclass's Apply, or copies the
 * picture unchanged when there is none. Effects with several passes alternate between textures,
 * since a pass reads one while it fills another, and their working textures are borrowed for the
 * length of one Apply.
 */
#include "render/ImageEffects.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/frame/Clock.h"
#include "engine/graphics/Drawing.h"

namespace orvane {
namespace {

using namespace engine;

// The values are passed to Drawing::Copy as pass numbers, so their order must match the order of
// the passes in the bloom shader.
enum BloomPass { kThresholdPass, kBlurPass, kCombinePass };

/// The format of a working texture: the source's colours, each side halved `halvings` times.
TargetFormat WorkingFormat(const RenderTexture& source, int halvings = 0) {
    // The clamp keeps the shift valid for an int whatever content sets, and no side falls below 1.
    // Two halvings turn 1920 by 1080 into 480 by 270; three turn a side of 5 into 1 rather than 0.
    const auto side = [shift = std::clamp(halvings, 0, 30)](int whole) { return std::max(whole >> shift, 1); };
    return {.width = side(source.Width()), .height = side(source.Height()), .color = source.Format().color};
}

}  // namespace

Material* PostEffectBase::_Material() {
    // A failed attempt leaves the material empty, so the next call tries again. While a material
    // and its shader live, assigning another `shader` changes nothing; DestroyMaterial has to come
    // first.
    if (!material_ || !material_->shader) {
        material_ = shader && shader->IsSupported() ? MakeAsset<Material>(shader) : nullptr;
    }
    // A material whose shader has no active pass is kept but not handed out, so it can serve again
    // once a pass becomes active.
    return material_ && !material_->shader->ActivePasses().empty() ? material_.Get() : nullptr;
}

void PostEffectBase::OnImage(RenderTexture& source, RenderTexture& destination) {
    Material* material = _Material();
    material ? Apply(*material, source, destination) : Drawing::Copy(source, destination);
}

void PostEffectBase::DestroyMaterial() {
    if (material_) material_->Unload();
    material_ = nullptr;
}

void CameraEffect::OnImage(RenderTexture& source, RenderTexture& destination) {
    // The base call still follows, so the picture is passed through in the frame in which the
    // effect turns itself off.
    if (!_Material()) DisEnable();
    PostEffectBase::OnImage(source, destination);
}

void CameraEffect::OnEnable() {
    Material* material = _Material();
    if (!material) return;
    material->SetFloat("_distanceFactor", distanceFactor);
    material->SetFloat("_timeFactor", timeFactor);
    material->SetFloat("_totalFactor", totalFactor);
    material->SetFloat("_waveWidth", waveWidth);
    waveStartTime_ = Clock::Time();
    // A call left over from an earlier wave would otherwise cut the new one short.
    StopCalls();
    // At a speed of 0.4 the wave ends after 2.5 seconds. A speed of zero has no end time, so no
    // call is set and the division is avoided.
    if (waveSpeed != 0) CallAfter(1 / waveSpeed, [this] { DisEnable(); });
}

void CameraEffect::Apply(Material& material, RenderTexture& source, RenderTexture& destination) {
    // Grows from 0 to 1 over the wave: at a speed of 0.4 it is 0.4 after one second. The times are
    // subtracted as doubles before narrowing, which keeps short steps exact even when the clock is
    // large.
    material.SetFloat("_curWaveDis", static_cast<float>(Clock::Time() - waveStartTime_) * waveSpeed);
    Drawing::Copy(source, destination, material);
}

void BloomEffect::Apply(Material& material, RenderTexture& source, RenderTexture& destination) {
    const BorrowedTexture scratch(WorkingFormat(source, downSample));
    const BorrowedTexture glow(WorkingFormat(source, downSample));
    Drawing::Copy(source, *scratch);
    material.SetColor("_colorThreshold", colorThreshold);
    Drawing::Copy(*scratch, *glow, material, kThresholdPass);

    // The blur runs along y into scratch and then along x back into glow, so glow holds the result
    // that the combine pass reads.
    material.SetVector("_offsets", {0, samplerScale, 0, 0});
    Drawing::Copy(*glow, *scratch, material, kBlurPass);
    material.SetVector("_offsets", {samplerScale, 0, 0, 0});
    Drawing::Copy(*scratch, *glow, material, kBlurPass);

    material.SetTexture("_BlurTex", &*glow);
    material.SetColor("_bloomColor", bloomColor);
    material.SetFloat("_bloomFactor", bloomFactor);
    Drawing::Copy(source, destination, material, kCombinePass);
    material.SetTexture("_BlurTex", nullptr);  // it goes back to the pool
}

void BlurEffect::Apply(Material& material, RenderTexture& source, RenderTexture& destination) {
    const BorrowedTexture first(WorkingFormat(source, 2));
    const BorrowedTexture second(WorkingFormat(source, 2));
    RenderTexture* picture = &*first;
    RenderTexture* spare = &*second;
    material.SetFloat("_Spread", 1);
    Drawing::Copy(source, *picture, material);
    for (int pass = 0; pass < std::min(iterations, kMaxIterations); ++pass) {
        // With the default blurSpread of 0.6, the three passes use 0.5, 1.1 and 1.7. With no
        // iterations the loop is skipped, and the shrunken picture goes out as it is.
        material.SetFloat("_Spread", 0.5F + static_cast<float>(pass) * blurSpread);
        Drawing::Copy(*picture, *spare, material);
        // After the swap, `picture` is again the newest result, whatever the number of passes.
        std::swap(picture, spare);
    }
    Drawing::Copy(*picture, destination);
}

void SelvoImageEffectBase::OnFirstFrame() {
    if (!shader || !shader->IsSupported()) SetEnabled(false);
}

void SelvoRadialBlur::OnFirstFrame() {
    if (!shader) Log::Error("shader missing!");
}

void SelvoRadialBlur::Apply(Material& material, RenderTexture& source, RenderTexture& destination) {
    material.SetFloat("_BlurStrength", blurStrength);
    material.SetFloat("_BlurWidth", blurWidth);
    material.SetVector("_Center", {center, 0, 0});

    // The passes go back and forth between two textures, starting so that the last one fills the destination.
    const BorrowedTexture spare(WorkingFormat(source));
    RenderTexture* from = &source;
    for (int left = std::clamp(iteration, 1, kMaxIterations); left > 0; --left) {
        // An odd number of passes left selects the destination. Three passes write destination,
        // spare, destination; two write spare, destination. The source is read by the first pass
        // and never written.
        RenderTexture& to = left % 2 == 1 ? destination : *spare;
        Drawing::Copy(*std::exchange(from, &to), to, material);
    }
}

}  // namespace orvane
