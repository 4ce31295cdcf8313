/*
 * Draws the panel and handles its presses in the same pass, since each button call both shows the
 * button and tells whether it was pressed. A menu press stores a page number in `quality_type`,
 * DrawPage lists that page's choices, and Apply turns the pressed row into an engine setting and
 * keeps its text for the information lines. The link between the steps is the row number, so the
 * order of titles, pages and choices carries meaning.
 */
#include "render/debug/SystemQualitySeting.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/graphics/Gui.h"
#include "engine/graphics/Quality.h"

namespace orvane {
namespace {

using engine::Gui;
using engine::Quality;

// DrawMenu computes a page as kProjectionPage plus the row, so the last four must stay in the
// order of its titles: row 2, "shadows distance", gives 3 + 2 = 5, kDistancePage.
enum Page { kNoPage, kShadowsPage, kResolutionPage, kProjectionPage, kCascadesPage, kDistancePage, kLevelsPage };

/// A button in a column that begins at (x, y).
bool ColumnButton(float x, float y, int row, std::string_view text) {
    return Gui::Button({x, y + 30 * static_cast<float>(row), 150, 25}, text);
}

std::vector<std::string> ChoicesOf(int page) {
    switch (page) {
        case kShadowsPage: return {"Disable Shadows", "Hard Shadows Only", "Hard and Soft Shadows"};
        case kResolutionPage:
            return {"Low Resolution", "medium Resolution", "Hight Resolution", "Very Hight Resolution"};
        case kProjectionPage: return {"Close Fit", "Stable Fit"};
        case kCascadesPage: return {"No Cascades", "TWO Cascades", "Four Cascades"};
        case kDistancePage: return {"130", "140", "150", "160", "170"};
        case kLevelsPage: return Quality::LevelNames();
        default: return {};
    }
}

}  // namespace

void SystemQualitySeting::OnGui() {
    const bool open = state == kOpen;
    if (ColumnButton(0, 0, 0, open ? "隐藏debug" : "显示debug")) state = open ? kCollapsed : kOpen;
    // `open` still holds the state from before the press, so the panel appears or vanishes from
    // the next call on.
    if (!open) return;
    DrawMenu();
    DrawPage();
    DrawInformation();
}

void SystemQualitySeting::DrawMenu() {
    constexpr std::array kTitles{"shadows Projection", "shadows Cascades", "shadows distance", "Levels "};
    for (int row = 0; row < std::ssize(kTitles); ++row) {
        if (ColumnButton(0, 110, row, kTitles[row])) quality_type = kProjectionPage + row;
    }
}

void SystemQualitySeting::DrawPage() {
    const std::vector<std::string> choices = ChoicesOf(quality_type);
    for (int row = 0; row < std::ssize(choices); ++row) {
        if (!ColumnButton(200, 50, row, choices[row])) continue;
        Apply(row, choices[row]);
        // This must follow Apply, which reads `quality_type` to know what the row stands for.
        quality_type = kNoPage;
    }
}

void SystemQualitySeting::DrawInformation() const {
    const auto lines =
        std::to_array<std::string>({"Shadows: Hard and Sort Shadows", "Shadows Resolution: Very Hight Resolution",
                                    "shadows Projection: " + Projection, "shadows Cascades: " + Cascades,
                                    "shadows Distance: " + Distance, "Levels: " + Levels});
    for (float y = 250; const std::string& line : lines) {
        Gui::Label({0, y, 300, 25}, line);
        y += 25;
    }
}

void SystemQualitySeting::Apply(int choice, const std::string& text) {
    if (quality_type == kProjectionPage) {
        Quality::shadowFit = choice == 0 ? engine::ShadowFit::Close : engine::ShadowFit::Stable;
        Projection = text;
    } else if (quality_type == kCascadesPage) {
        // Rows 0, 1 and 2 give 0, 2 and 4 cascades.
        Quality::shadowCascades = 2 * choice;
        Cascades = text;
    } else if (quality_type == kDistancePage) {
        // Must agree with the texts in ChoicesOf: row 2 gives 130 + 20 = 150, shown as "150".
        Quality::shadowDistance = 130 + 10 * static_cast<float>(choice);
        Distance = text;
    } else if (quality_type == kLevelsPage) {
        Quality::SetLevel(choice);
        Levels = text;
    }
}

}  // namespace orvane
