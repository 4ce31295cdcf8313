#pragma once

#include <string>
#include <vector>

#include "engine/core/values/Math.h"

namespace orvane::test {

/// An Ogg Theora file of 30 x 20 pixels, a size that needs cropping. Each frame has one of the colours in its upper
/// half, and is black below.
std::string TheoraFile(const std::vector<engine::Color>& frames, int framesPerSecond);

}  // namespace orvane::test
