#pragma once

#include <string>

#include "engine/core/objects/Component.h"

namespace orvane {

/// A developer panel on which a tester changes the shadow settings and the quality level by hand.
class SystemQualitySeting final : public engine::Component {
public:
    static constexpr int kCollapsed = 1;
    static constexpr int kOpen = 2;

    template <class Field>
    static void ListFields(Field& field) {
        field("state", &SystemQualitySeting::state);
        field("quality_type", &SystemQualitySeting::quality_type);
    }

    int state = kCollapsed;
    /// The open page, from 1 to 6, or 0. The menu opens only 3 to 6; the buttons of 1 and 2 change nothing.
    int quality_type = 0;

    // What was last chosen here, which need not be what the engine has.
    std::string Projection = "Stable Fit";
    std::string Cascades = "Four Cascades";
    std::string Distance = "150";
    std::string Levels = "Fastest";

private:
    void OnGui() override;
    void DrawMenu();
    void DrawPage();
    void DrawInformation() const;
    void Apply(int choice, const std::string& text);
};

}  // namespace orvane
