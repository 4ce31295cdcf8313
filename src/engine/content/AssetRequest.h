#pragma once

#include <functional>
#include <memory>

#include "engine/core/objects/Asset.h"

namespace engine {

/// An asset that is loaded on a later frame, in the order asked, as the background loading priority allows. Dropping
/// the request abandons it. Main thread only.
class AssetRequest {
public:
    static std::shared_ptr<AssetRequest> Start(std::function<Ref<Asset>()> load);

    /// How many assets a frame loads in the background. A count rather than a time, so that a run repeats.
    static int LoadsPerFrame();

    bool IsDone() const { return done_; }
    /// Empty until it is done, and when the asset is missing or damaged.
    const Ref<Asset>& Result() const { return result_; }

private:
    class Queue;

    std::function<Ref<Asset>()> load_;
    Ref<Asset> result_;
    bool done_ = false;
};

}  // namespace engine
