/*
 * Keeps a level as its JSON text and parses it twice: once without an asset source to list the
 * paths it refers to, and again in Build with one.
 */
#include "engine/content/Level.h"

#include <utility>

#include "engine/content/HierarchyBuilder.h"

namespace engine {

Ref<Asset> Level::Read(AssetFile& file) {
    return MakeAsset<Level>(file.name, std::move(file.bytes));
}

// The members are initialised in declaration order, so the parse reads json_ and fileName_ after
// the moves.
Level::Level(std::string fileName, std::string json)
    : fileName_(std::move(fileName)),
      json_(std::move(json)),
      dependencies_(Data::Parse(json_, fileName_).ReferredAssets()) {}

void Level::Build(HierarchyBuilder& builder, AssetSource& assets) const {
    const Data level = Data::Parse(json_, fileName_, &assets);
    builder.Build(level.IsArray() ? level.Items() : std::vector{level});
}

void Level::Verify(AssetSource& assets) const {
    HierarchyBuilder builder;
    Build(builder, assets);
}

}  // namespace engine
