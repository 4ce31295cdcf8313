#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class GltfFile;

/// The animations of a model's file, in the engine's space. Throws when one is damaged.
std::vector<Ref<AnimationClip>> ReadClips(const GltfFile& file);

}  // namespace engine
