#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetKind.h"
#include "engine/core/objects/Asset.h"
#include "engine/core/values/Math.h"
#include "engine/core/values/Text.h"

namespace engine {

class Material;
class Texture;

/// A part of an atlas's picture.
struct AtlasSprite {
    std::string name;
    Rect area;       ///< in pixels from the picture's top left corner
    Vector4 border;  ///< the left, bottom, right and top edges that a sliced sprite does not stretch, in pixels
};

/// Named sprites in one picture, read from an ".atlas" file. Main thread only.
class Atlas final : public Asset {
public:
    /// Without a material the atlas gets one of its own with the toolkit's shader.
    Atlas(const Ref<Texture>& picture, std::vector<AtlasSprite> sprites, Ref<Material> material = {});
    static Ref<Asset> Read(AssetFile& file);

    /// Null when there is no such sprite.
    const AtlasSprite* Find(std::string_view name) const;
    /// In the file's order.
    std::vector<std::string> SpriteNames() const;

    /// Shared by all sprites of the atlas. Its main texture is the picture.
    const Ref<Material>& SharedMaterial() const { return material_; }
    Ref<Texture> Picture() const;

private:
    void OnUnload() override;

    Ref<Material> material_;
    std::vector<AtlasSprite> sprites_;
    TextMap<std::size_t> indices_;
};

}  // namespace engine
