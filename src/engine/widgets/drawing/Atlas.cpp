/*
 * Reads named sprite rectangles from a JSON file, checks them against the picture's size and
 * serves them by name. The sprites stay in a vector in their given order, and a map leads from a
 * name to an index in it, so the two must change together. The picture is not stored separately
 * but held as the main texture of the material.
 */
#include "engine/widgets/drawing/Atlas.h"

#include <utility>

#include "engine/graphics/materials/Material.h"
#include "engine/widgets/drawing/WidgetShader.h"

namespace engine {

namespace {

AtlasSprite ReadSprite(std::string name, const Data& entry, Vector2 pictureSize) {
    entry.Allow({"area", "border"});
    const auto area = entry.At("area").As<Rect>();
    const Vector4 border = entry.Get("border", Vector4());
    const bool inside = area.x >= 0 && area.y >= 0 && area.Max().x <= pictureSize.x && area.Max().y <= pictureSize.y;
    if (!inside || area.width <= 0 || area.height <= 0) entry.Fail("the area does not lie within the picture");
    // The border runs left, bottom, right, top, so x and z share the width, y and w the height. On
    // an area 20 wide, 12 and 8 pass, while 12 and 9 fail.
    if (glm::any(glm::lessThan(border, Vector4())) || border.x + border.z > area.width ||
        border.y + border.w > area.height) {
        entry.Fail("the border does not lie within the area");
    }
    return {std::move(name), area, border};
}

}  // namespace

Atlas::Atlas(const Ref<Texture>& picture, std::vector<AtlasSprite> sprites, Ref<Material> material)
    : material_(std::move(material)), sprites_(std::move(sprites)) {
    // DrawCall recognises this shader and replaces it with the variant for the panel's clip count.
    if (!material_) material_ = MakeAsset<Material>(WidgetShader(0));
    // A material that was passed in is changed itself, for everyone who shares it.
    if (picture) material_->SetMainTexture(picture.Get());
    for (std::size_t index = 0; index < sprites_.size(); ++index) indices_.emplace(sprites_[index].name, index);
}

Ref<Asset> Atlas::Read(AssetFile& file) {
    const Data data = file.Json();
    data.Allow({"texture", "material", "sprites"});
    const auto material = data.Get<Ref<Material>>("material", {});
    // A texture named in the file wins over the material's own.
    const auto picture = data.Get("texture", material ? material->MainTexture() : nullptr);
    if (!picture) data.Fail("needs a texture, or a material that has one");

    std::vector<AtlasSprite> sprites;
    for (const auto& [name, entry] : data.At("sprites").Members()) {
        sprites.push_back(ReadSprite(name, entry, picture->Size()));
    }
    return MakeAsset<Atlas>(picture, std::move(sprites), material);
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = indices_.find(name);
    return found == indices_.end() ? nullptr : &sprites_[found->second];
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const AtlasSprite& sprite : sprites_) names.push_back(sprite.name);
    return names;
}

Ref<Texture> Atlas::Picture() const {
    return material_ ? material_->MainTexture() : nullptr;
}

// Pointers that Find has handed out point into sprites_ and end here.
void Atlas::OnUnload() {
    material_ = nullptr;
    indices_.clear();
    sprites_.clear();
}

}  // namespace engine
