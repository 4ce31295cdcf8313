#pragma once

#include <filesystem>

#include "pack/BuildOptions.h"
#include "support/Archives.h"

namespace orvane::test {

/// Packs a few content files with the real packer: `MakePackage(App(), {{"GUI/Bag.template", json}})`. Bundles are on
/// unless the options say otherwise, and no first level is needed. It replaces the built-in resources, so it comes
/// before `AddResource` and before the first load.
void MakePackage(const std::filesystem::path& app, const FileMap& content,
                 const pack::BuildOptions& options = {.useLocalAssets = false});

}  // namespace orvane::test
