/*
 * Tries each place in turn and returns the first asset found. Damage throws out of the search
 * instead of passing on to the next place, which is why it calls LoadPath and not Resources::Load.
 * Without a provider the last answer is empty.
 */
#include "engine/content/SharedAssets.h"

#include <utility>

#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

std::function<Ref<Asset>(std::string_view)>& Provider() {
    static std::function<Ref<Asset>(std::string_view)> provider;
    return provider;
}

}  // namespace

Ref<Asset> SharedAssets::Find(std::string_view path) {
    for (const Ref<Bundle>& bundle : Bundle::AllOpen()) {
        if (Ref<Asset> asset = bundle->LoadPath(path)) return asset;
    }
    if (Ref<Asset> asset = Resources::LoadPath(path)) return asset;
    return Provider() ? Provider()(path) : nullptr;
}

void SharedAssets::SetProvider(std::function<Ref<Asset>(std::string_view path)> provider) {
    Provider() = std::move(provider);
}

}  // namespace engine
