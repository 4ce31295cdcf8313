#pragma once

#include <string>

#include "engine/core/objects/Ref.h"
#include "engine/core/values/Math.h"
#include "engine/graphics/materials/Texture.h"

namespace orvane {

/// The values that the iOS side of the app provides; on any other platform they are empty or 0. Main thread only.
class GetObjectC_UI {
public:
    static std::string GetDisplayName();
    static std::string GetBundleVersion();
    /// Of the payment screen's background.
    static int GetPayBGColorIndex();
    static std::string GetAppStorePayItemStr();
    /// White, unless the iOS side gives all four parts of "R_G_B_A".
    static engine::Color GetAdditionColor();
    /// A picture of the iOS side, or else a blank one of the screen's size. It is kept for the whole run.
    static engine::Ref<engine::Texture> GetTexture2D(const std::string& imageName);
};

}  // namespace orvane
