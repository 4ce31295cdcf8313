/*
 * Ends an asset's life by one path, whether asked for or when its last handle goes: it is retired
 * first, then lets go of its data.
 */
#include "engine/core/objects/Asset.h"

#include "engine/core/Guard.h"

namespace engine {

void Asset::Unload() {
    if (!IsAlive()) return;
    const std::shared_ptr<Asset> self = Keeper();  // what it lets go of may hold its last handle
    Retire();
    Guard([this] { OnUnload(); });
}

std::shared_ptr<Asset> Asset::Keeper() const {
    return std::const_pointer_cast<Asset>(weak_from_this().lock());
}

void Asset::UnloadAll() {
    ForEachLive([](Object& object) {
        if (auto* asset = dynamic_cast<Asset*>(&object)) asset->Unload();
    });
}

bool DropIfLastHandle(Ref<Asset>& asset) {
    // A count of 1 is the given handle alone.
    if (!asset || asset->weak_from_this().use_count() > 1) return false;
    asset = nullptr;
    return true;
}

std::shared_ptr<Asset> ShareAsset(std::unique_ptr<Asset> asset) {
    return {asset.release(), [](Asset* last) {
                // The unload must come before the delete, while the virtual `OnUnload` still
                // reaches the derived class.
                last->Unload();
                delete last;
            }};
}

}  // namespace engine
