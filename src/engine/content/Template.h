#pragma once

#include "engine/content/AssetKind.h"
#include "engine/core/objects/Asset.h"
#include "engine/core/objects/SceneObject.h"

namespace engine {

/// A hierarchy of objects outside the scene, read from a ".template" file, from which instances are cloned.
class Template final : public Asset {
public:
    static Ref<Asset> Read(AssetFile& file);

    /// What scripts and editor-set fields know the template by: `Root().Clone()` makes an instance. A `Ref` to it
    /// shares the template, as one to the asset does.
    SceneObject& Root() const { return *root_; }

    /// The root of an asset that is a template; empty for any other.
    static Ref<SceneObject> RootOf(const Ref<Asset>& asset);

    Ref<Object> Subject() override { return root_.Get(); }

private:
    void OnUnload() override;

    Ref<SceneObject> root_;  ///< taken before the objects belonged to the template, so that it does not share itself
};

}  // namespace engine
