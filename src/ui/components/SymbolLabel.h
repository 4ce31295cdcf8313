#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/drawing/Atlas.h"
#include "engine/widgets/text/Label.h"

namespace orvane {

/// Shows small pictures in a label's text. A code such as "#12#" gives way to an invisible placeholder, over which lies
/// the atlas's sprite "12". The sprites' objects are pooled among all symbol labels. Main thread only.
class SymbolLabel final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("label", &SymbolLabel::label);
        field("atlas", &SymbolLabel::atlas);
        field("symbolSize", &SymbolLabel::symbolSize);
        field("offsetX", &SymbolLabel::offsetX);
        field("offsetY", &SymbolLabel::offsetY);
        field("symbolParent", &SymbolLabel::symbolParent);
        field("symbolPlace", &SymbolLabel::symbolPlace);
    }

    /// Call it after each change of the label's text. Answers whether the text holds any code; one that names no sprite
    /// stays as it is. Throws without a label, and when there are codes but no atlas.
    bool UpdateLabel();
    /// Takes the sprites away, and forgets the label, the atlas and the parent.
    void Clear();

    /// By default the one on the same object.
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Atlas> atlas;
    /// The side of a sprite; -1 becomes twice the label's font size.
    int symbolSize = -1;
    /// From the left edge of a placeholder's second character to the middle of its sprite.
    float offsetX = 0;
    float offsetY = 0;
    /// By default the object itself. Its space must be the label's.
    engine::Ref<engine::SceneObject> symbolParent;
    /// The text that keeps room for a sprite.
    std::string symbolPlace = "#00#";

private:
    class SymbolInfo;

    /// A symbol's name, and the place of its placeholder in the label's text, in characters.
    struct Placeholder {
        std::string name;
        int index;
    };

    void OnDestroy() override { Clear(); }

    void Init();
    std::vector<Placeholder> HideCodes();
    void ShowSymbols(const std::vector<Placeholder>& placeholders);
    void ReturnSymbols();

    std::vector<std::shared_ptr<SymbolInfo>> symbols_;
};

/// Holds an atlas for the scripts' own formatting of texts.
class RichTextParams final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("atlas", &RichTextParams::atlas);
    }

    engine::Ref<engine::Atlas> atlas;
};

}  // namespace orvane
