#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/objects/Data.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

/// Where the lines of a label lie across its width. `Automatic` follows the pivot.
enum class Alignment { Automatic, Left, Center, Right };

constexpr auto Members(Alignment /*alignment*/) {
    return std::to_array<EnumMember<Alignment>>({{"Automatic", Alignment::Automatic},
                                                 {"Left", Alignment::Left},
                                                 {"Center", Alignment::Center},
                                                 {"Right", Alignment::Right}});
}

/// What a label does about a text that does not fit its rectangle.
enum class Overflow {
    Shrink,      ///< uses a smaller font size
    Truncate,    ///< leaves the last lines out
    Grow,        ///< takes the size of the text, and breaks lines only at line feeds
    GrowHeight,  ///< keeps its width, and takes the height of the text
};

constexpr auto Members(Overflow /*overflow*/) {
    return std::to_array<EnumMember<Overflow>>({{"Shrink", Overflow::Shrink},
                                                {"Truncate", Overflow::Truncate},
                                                {"Grow", Overflow::Grow},
                                                {"GrowHeight", Overflow::GrowHeight}});
}

/// Where a character of a label lies, in the space of the label's object.
struct CharacterPosition {
    int index;         ///< its place in the text, in characters from 0, tags included
    Vector2 position;  ///< its left edge, half way up its line
    float width;
};

/// Shows a text, which may have colour tags (see `ReadCharacters`). A tag's colour replaces the label's, and its
/// opacity multiplies the label's. The pivot decides where the lines lie across the height. Sizes and positions are
/// right as soon as a setter returns.
class Label : public Widget {
public:
    static constexpr int kMaxFontSize = 1024;

    template <class Field>
    static void ListFields(Field& field) {
        Widget::ListFields(field);
        field("text", &Label::Text, &Label::SetText);
        field("textKey", &Label::TextKey, &Label::SetTextKey);
        field("font", &Label::SharedFont, &Label::SetFont);
        field("fontSize", &Label::FontSize, &Label::SetFontSize);
        field("alignment", &Label::LineAlignment, &Label::SetAlignment);
        field("overflow", &Label::OverflowMethod, &Label::SetOverflow);
        field("maxLines", &Label::MaxLines, &Label::SetMaxLines);
        field("spacing", &Label::Spacing, &Label::SetSpacing);
        field("markup", &Label::HasMarkup, &Label::SetMarkup);
    }

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    /// When not empty, the text is taken from `Localization`: on enabling, and whenever the language changes.
    const std::string& TextKey() const { return textKey_; }
    void SetTextKey(std::string key);

    /// None stands for `Font::Default`.
    Ref<Font> SharedFont() const { return font_; }
    void SetFont(Ref<Font> font) { Change(font_, std::move(font)); }
    /// In UI units, limited to 1..`kMaxFontSize`.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);

    Alignment LineAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { Change(alignment_, alignment); }
    Overflow OverflowMethod() const { return overflow_; }
    /// A label that stops growing keeps the size that it has.
    void SetOverflow(Overflow overflow);
    /// 0 for any number.
    int MaxLines() const { return maxLines_; }
    void SetMaxLines(int count) { Change(maxLines_, std::max(count, 0)); }
    /// Added between characters (x) and between lines (y).
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    /// Switch it off for what players type.
    bool HasMarkup() const { return markup_; }
    void SetMarkup(bool markup) { Change(markup_, markup); }

    glm::ivec2 Size() const override;
    /// The size of the text as it is shown.
    Vector2 PrintedSize() const { return Layout().size; }
    /// The font size after shrinking.
    int PrintedFontSize() const { return Layout().fontSize; }
    /// Whether all of the text is shown within the rectangle.
    bool Fits() const { return Layout().fits; }
    int LineCount() const { return static_cast<int>(Layout().lines.size()); }
    /// One for each character that is laid out, in order; tags have none.
    std::vector<CharacterPosition> CharacterPositions() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What the quads depend on besides the layout.
    struct FilledWith {
        Ref<Font> font;
        std::uint32_t sheetGeneration;
        float density;
    };

    Look Fill(WidgetGeometry& geometry) override;
    bool IsOutdated() const override;
    void Invalidate() override;

    bool Grows() const { return overflow_ == Overflow::Grow || overflow_ == Overflow::GrowHeight; }
    const TextLayout& Layout() const;
    /// The top left corner of a line.
    Vector2 LineOrigin(std::size_t line) const;
    void FollowLanguage();

    std::string text_;
    std::string textKey_;
    Ref<Font> font_;
    int fontSize_ = 24;
    Alignment alignment_ = Alignment::Automatic;
    Overflow overflow_ = Overflow::Shrink;
    int maxLines_ = 0;
    Vector2 spacing_;
    bool markup_ = true;

    mutable std::optional<TextLayout> layout_;
    mutable std::optional<Ref<Font>> layoutFont_;  ///< none when there was no font at all
    std::optional<FilledWith> filled_;
    Connection languageChanged_;
};

}  // namespace engine
