#pragma once

#include <string_view>
#include <vector>

#include "engine/core/objects/Asset.h"

namespace engine {

struct AssetFile;

/// The meshes and clips of a ".glb" or ".gltf" file, each a part under its own name. A mesh has a sub-mesh for each of
/// its primitives. A reference to the model leads to its first part. The file's right-handed space becomes the engine's
/// by negating x.
class Model final : public Asset {
public:
    /// A file that holds nothing but one clip is that clip, and so gives it its name.
    static Ref<Asset> Read(AssetFile& file);

    /// The meshes and then the clips, in the order of the file.
    const std::vector<Ref<Asset>>& Parts() const { return parts_; }

    Ref<Asset> Part(std::string_view name) override;
    Ref<Object> Subject() override;

private:
    /// The parts live on for as long as anyone holds them.
    void OnUnload() override { parts_.clear(); }

    std::vector<Ref<Asset>> parts_;
};

}  // namespace engine
