#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/objects/Object.h"
#include "engine/core/objects/Ref.h"

namespace engine {

/// Data shared by all who hold a `Ref` to it: a text, a picture, a template, a bundle. Made with `MakeAsset`, and
/// freed with its last handle or earlier by `Unload`. Main thread only.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Frees the asset's data now; every handle to it tests false from then on.
    void Unload();

    /// A named asset inside this one, such as a clip of a model; empty when there is none.
    virtual Ref<Asset> Part(std::string_view /*name*/) { return {}; }

    /// What a reference to the asset leads to: the asset itself, or for a template its root object.
    virtual Ref<Object> Subject() { return this; }

    std::shared_ptr<Asset> Keeper() const override;

    /// Unloads every asset. Done at quit, while the devices that hold their data are still open.
    static void UnloadAll();

private:
    /// Releases the asset's data. Runs exactly once, at the latest before the destructor.
    virtual void OnUnload() {}

    std::string name_;
};

/// How a cache lets go of what is unused: empties the handle when no other shares its asset, and answers whether it
/// did.
bool DropIfLastHandle(Ref<Asset>& asset);

/// Takes ownership of a new asset.
std::shared_ptr<Asset> ShareAsset(std::unique_ptr<Asset> asset);

template <class T, class... Arguments>
Ref<T> MakeAsset(Arguments&&... arguments) {
    const std::shared_ptr<Asset> asset = ShareAsset(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    return static_cast<T&>(*asset);
}

}  // namespace engine
