/*
 * Moves the main texture of the owner's material each frame: one kind adds speed times frame time
 * to an offset that it keeps, while the sprite sheet works out its cell afresh from the clock.
 */
#include "render/effects/TextureAnimations.h"

#include <cmath>

#include "engine/core/frame/Clock.h"
#include "engine/graphics/Renderer.h"

namespace orvane {

using engine::Clock;
using engine::Material;
using engine::Ref;
using engine::Vector2;

Ref<Material> UvAnimation::material() {
    if (!material_) material_ = engine::OwnMaterialOf(Owner());
    return material_;
}

void UvAnimation::OnFrame() {
    offset_ += Vector2(xspeed, yspeed) * Clock::Delta();
    if (material()) material_->SetTextureOffset(Material::kMainTexture, offset_);
}

void UvRoll::OnDestroy() {
    if (material_) material_->Unload();
}

void AnimationSpriteSheetNew::OnFrame() {
    if (uvX <= 0 || uvY <= 0 || !std::isfinite(fps)) return;
    const Ref<Material> material = engine::OwnMaterialOf(Owner());
    if (!material) return;

    const double cells = static_cast<double>(uvX) * uvY;
    double cell = std::fmod(std::nearbyint(Clock::Time() * fps), cells);
    // `fmod` keeps the sign, so a negative `fps` counts backwards: -3 of 16 cells becomes 13.
    if (cell < 0) cell += cells;
    const Vector2 place(std::fmod(cell, uvX), std::floor(cell / uvX));
    const Vector2 size = 1.0F / Vector2(uvX, uvY);
    material->SetTextureScale(Material::kMainTexture, size);
    // Offsets count from the bottom: in a 4 by 4 sheet, cell 5 is column 1, row 1, at (0.25, 0.5).
    material->SetTextureOffset(Material::kMainTexture, {size.x * place.x, 1 - size.y - size.y * place.y});
}

}  // namespace orvane
