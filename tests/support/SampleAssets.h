#pragma once

#include <filesystem>
#include <string>

#include "engine/core/objects/Asset.h"

namespace orvane::test {

/// The sample's complete content, as the build has left it.
std::filesystem::path SampleContentFolder();

/// Reads one of its files that refers to no other: `SampleAsset("Shader/Bloom.shader").As<Shader>()`.
engine::Ref<engine::Asset> SampleAsset(const std::string& fileName);

}  // namespace orvane::test
