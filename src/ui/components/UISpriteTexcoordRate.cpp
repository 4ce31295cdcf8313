/*
 * Works in two steps: creation turns the sprite's area in the atlas texture into shares of the
 * texture's size, and the first frame writes them to the material. If anything was lacking at
 * creation, rates_ stays empty and nothing is written.
 */
#include "ui/components/UISpriteTexcoordRate.h"

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/materials/Material.h"
#include "engine/widgets/drawing/Sprite.h"

namespace orvane {
namespace {

using namespace engine;

Ref<Material> AtlasMaterialOf(const Sprite* sprite) {
    return sprite && sprite->SharedAtlas() ? sprite->SharedAtlas()->SharedMaterial() : nullptr;
}

}  // namespace

void UISpriteTexcoordRate::OnCreate() {
    const Sprite* sprite = Owner().Get<Sprite>();
    const Ref<Material> material = AtlasMaterialOf(sprite);
    if (!material || !material->MainTexture() || !sprite->Source()) return;
    const Rect area = sprite->Source()->area;
    const Vector2 size = material->MainTexture()->Size();
    // The area counts y from the top: at y 10 with height 20 in a texture 100 high, the offset is
    // (100 - 10 - 20) / 100 = 0.7.
    rates_ = {area.x / size.x, (size.y - area.y - area.height) / size.y, area.width / size.x, area.height / size.y};
}

void UISpriteTexcoordRate::OnFirstFrame() {
    const Ref<Material> material = AtlasMaterialOf(Owner().Get<Sprite>());
    if (!rates_ || !material) return;
    material->SetFloat("_WidthRate", rates_->width);
    material->SetFloat("_HeightRate", rates_->height);
    material->SetFloat("_XOffset", rates_->x);
    material->SetFloat("_YOffset", rates_->y);
}

}  // namespace orvane
