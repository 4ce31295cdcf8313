#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/materials/Material.h"

namespace engine {

/// What stands behind `Gui`: it feeds the GUI library its input and glyphs, and draws what the library makes of the
/// controls. A frame without a control costs nothing.
class GuiContext {
public:
    static constexpr int kDefaultFontSize = 16;

    static GuiContext& Instance();
    /// The instance, with this frame begun.
    static GuiContext& InFrame();

    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    void SetFont(const std::string& name, int size);
    /// The library rasterises a font all at once, and a Chinese one is far too large for that: it is given only the
    /// characters seen so far. A new one shows from the next frame on.
    void NeedGlyphsOf(std::string_view text);
    /// Does nothing outside a scroll view.
    void EndScrollView();

    bool enabled = true;
    Color textColor = kWhite;
    /// Where (0, 0) lies on the screen: first outside any scroll view, then for each open one.
    std::vector<Vector2> origins;
    /// What each scroll view answered last.
    std::unordered_map<unsigned, Vector2> scrolls;

private:
    GuiContext();
    ~GuiContext();

    void BeginFrame();
    void EndFrame();
    void BuildGlyphs();
    void Draw();

    std::string fontName_;
    int fontSize_ = kDefaultFontSize;
    std::string fontFile_;
    std::set<char32_t> characters_;
    bool glyphsStale_ = true;
    Ref<Material> material_;
    Ref<Mesh> mesh_;
    Connection ending_;
};

}  // namespace engine
