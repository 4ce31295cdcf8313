#pragma once

#include <optional>

#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"

namespace orvane {

/// Tells the shader of an atlas where the sprite on this object lies in its picture, as shares from the bottom left
/// corner: "_WidthRate", "_HeightRate", "_XOffset" and "_YOffset". It measures when it is created and tells in its
/// first frame. All sprites of the atlas share the material, so the last of these components to start decides.
class UISpriteTexcoordRate final : public engine::Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::optional<engine::Rect> rates_;
};

}  // namespace orvane
