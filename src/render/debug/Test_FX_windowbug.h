#pragma once

#include <string_view>

#include "engine/core/objects/Component.h"
#include "engine/graphics/Gui.h"

namespace orvane {

/// A component of test scenes that does nothing, with one helper for developer panels.
class Test_FX_windowbug final : public engine::Component {
public:
    /// A button that is greyed out and cannot be pressed unless `enabled`. Answers whether it was pressed.
    static bool GUIButton1(engine::Rect rect, std::string_view content, bool enabled) {
        using engine::Gui;
        const bool wasEnabled = Gui::IsEnabled();
        Gui::SetEnabled(wasEnabled && enabled);
        const bool pressed = Gui::Button(rect, content);
        Gui::SetEnabled(wasEnabled);
        return pressed;
    }
};

}  // namespace orvane
