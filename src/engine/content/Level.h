#pragma once

#include <string>
#include <vector>

#include "engine/content/AssetKind.h"
#include "engine/core/objects/Asset.h"

namespace engine {

class HierarchyBuilder;

/// A ".level" file: one root object, or an array of them. Reading it loads nothing that it refers to, so that `Levels`
/// can spread that over frames.
class Level final : public Asset {
public:
    static Ref<Asset> Read(AssetFile& file);
    /// Throws `ContentError` when the text is not JSON.
    Level(std::string fileName, std::string json);

    /// The paths of the assets that it refers to.
    const std::vector<std::string>& Dependencies() const { return dependencies_; }

    /// Makes its objects. Throws `ContentError` when it is faulty.
    void Build(HierarchyBuilder& builder, AssetSource& assets) const;
    /// Throws what `Build` would, and keeps nothing.
    void Verify(AssetSource& assets) const;

private:
    std::string fileName_;
    std::string json_;
    std::vector<std::string> dependencies_;
};

}  // namespace engine
