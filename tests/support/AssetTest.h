#pragma once

#include <optional>
#include <string_view>

#include "support/Package.h"
#include "support/ScriptTest.h"

namespace orvane::test {

/// An engine with bundles on, whose asset cache and front door are stepped in every frame. Frames keep to the target
/// rate, so the queues run at their full pace.
class AssetTest : public ScriptTest {
protected:
    AssetTest();

    /// Puts a bundle into the cache root, as an update does.
    static void Download(std::string_view path, const FileMap& files);

    /// The references of a cache entry; none when there is no entry.
    static std::optional<int> Count(std::string_view path);

private:
    engine::Connection stepping_;
};

}  // namespace orvane::test
