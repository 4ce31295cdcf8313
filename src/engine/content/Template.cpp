/*
 * Builds the file's objects before making the Template, so a build that throws leaves no asset
 * behind, then gives it the root, which OnUnload discards.
 */
#include "engine/content/Template.h"

#include "engine/content/HierarchyBuilder.h"

namespace engine {

Ref<Asset> Template::Read(AssetFile& file) {
    HierarchyBuilder builder;
    builder.Build({file.Json()});
    Ref<Template> made = MakeAsset<Template>();
    made->root_ = builder.GiveTo(made->Keeper());
    return made;
}

Ref<SceneObject> Template::RootOf(const Ref<Asset>& asset) {
    return asset ? asset->Subject().As<SceneObject>() : nullptr;
}

void Template::OnUnload() {
    if (root_) HierarchyBuilder::Discard(*root_);
}

}  // namespace engine
