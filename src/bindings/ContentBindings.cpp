/*
 * Lets scripts look into loaded assets, texts, templates and bundles, and read the current level.
 */
#include "bindings/Bindings.h"
#include "engine/content/Bundle.h"
#include "engine/content/Levels.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/script/binding/Binder.h"

namespace orvane {

using namespace engine;

void BindContent(Binder& lua) {
    lua.Class<Asset>("Asset").Method<&Asset::Part>("Part");

    lua.Class<TextAsset>("TextAsset").Property("text", &TextAsset::Text).Property("bytes", &TextAsset::Bytes);

    lua.Class<Template>("Template").Property("root", &Template::Root);

    // Unload and UnloadWithAssets are separate names and not one call with a flag, so a script
    // makes the choice by name.
    lua.Class<Bundle>("Bundle")
        .Property("mainAsset", &Bundle::MainAsset)
        .Property("fileNames", &Bundle::FileNames)
        .Method<&Bundle::Contains>("Contains")
        .Method<&Bundle::Load>("Load")
        .Method<&Bundle::LoadAll>("LoadAll")
        .Method<&Bundle::Unload>("Unload")
        .Method<&Bundle::UnloadWithAssets>("UnloadWithAssets");

    // Levels is a table, used without an object, and `current` has a getter alone.
    lua.Table("Levels").StaticProperty("current", &Levels::Current);
}

}  // namespace orvane
