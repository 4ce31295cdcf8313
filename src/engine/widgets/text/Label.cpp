/*
 * Lays out a label's text on demand and turns it into quads. Layout() builds the lines on first
 * use and caches them with their font; size, character positions and quads are read from that one
 * result until Invalidate() drops it. Fill() notes the font, sheet generation and pixel density it
 * used, and IsOutdated() compares them with the present ones. While the label is enabled and has a
 * text key, a signal connection keeps its text in the current language.
 */
#include "engine/widgets/text/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/widgets/Localization.h"

namespace engine {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

int WholeUnits(float length) {
    return std::clamp(SaturateToInt(std::ceil(length)), 0, Widget::kMaxSize);
}

}  // namespace

void Label::SetTextKey(std::string key) {
    textKey_ = std::move(key);
    if (IsRunning()) FollowLanguage();
}

void Label::SetFontSize(int size) {
    Change(fontSize_, std::clamp(size, 1, kMaxFontSize));
}

void Label::SetOverflow(Overflow overflow) {
    if (overflow == overflow_) return;
    // Read while the old method still holds, since a label that stops growing answers its given
    // size afterwards and not the printed one.
    const glm::ivec2 size = Size();
    SetSize(size.x, size.y);
    Change(overflow_, overflow);
}

void Label::SetSpacing(Vector2 spacing) {
    constexpr auto kLimit = static_cast<float>(kMaxFontSize);
    if (IsFinite(Vector3(spacing, 0))) Change(spacing_, glm::clamp(spacing, -kLimit, kLimit));
}

glm::ivec2 Label::Size() const {
    if (!Grows()) return GivenSize();
    const Vector2 printed = PrintedSize();
    return {overflow_ == Overflow::Grow ? WholeUnits(printed.x) : GivenSize().x, WholeUnits(printed.y)};
}

std::vector<CharacterPosition> Label::CharacterPositions() const {
    const TextLayout& layout = Layout();
    std::vector<CharacterPosition> positions;
    positions.reserve(layout.glyphs.size());
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const Vector2 origin = LineOrigin(line);
        for (std::size_t index = layout.lines[line].begin; index < layout.lines[line].end; ++index) {
            const TextLayout::Glyph& glyph = layout.glyphs[index];
            positions.push_back(
                {glyph.character.index, origin + Vector2(glyph.x, -layout.lineHeight / 2), glyph.advance});
        }
    }
    return positions;
}

void Label::OnEnable() {
    Widget::OnEnable();
    FollowLanguage();
}

void Label::OnDisable() {
    languageChanged_.Disconnect();
    Widget::OnDisable();
}

void Label::FollowLanguage() {
    // An emptied key ends the following and leaves the last text in place.
    languageChanged_.Disconnect();
    if (textKey_.empty()) return;
    const auto translate = [this] { SetText(Localization::Get(textKey_)); };
    languageChanged_ = Localization::LanguageChanged().Connect(translate);
    translate();
}

Widget::Look Label::Fill(WidgetGeometry& geometry) {
    filled_.reset();
    if (text_.empty()) return {};
    const TextLayout& layout = Layout();
    if (!layoutFont_) return {};
    Font& font = **layoutFont_;
    const float density = PixelDensity();
    // Noted before glyphs are added: if one of them makes the sheet start again, the quads already
    // written are void, and the older generation number lets IsOutdated() tell.
    filled_ = {font, font.Sheet().Generation(), density};

    const auto fontSize = static_cast<float>(layout.fontSize);
    const int wantedSize = std::max(SaturateToInt(std::round(fontSize * density)), 1);
    const int pixelSize = std::min(wantedSize, Font::kMaxPixelSize);
    // The length of a glyph pixel in UI units. Were the limit 100, a wanted size of 200 at density
    // 2 would give 200 / 100 / 2 = 1, which draws the smaller picture at twice its size.
    const float pixel = static_cast<float>(wantedSize) / static_cast<float>(pixelSize) / density;
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const Vector2 baseline = LineOrigin(line) - Vector2(0, font.Ascent() * fontSize);
        for (std::size_t index = layout.lines[line].begin; index < layout.lines[line].end; ++index) {
            const TextLayout::Glyph& glyph = layout.glyphs[index];
            const Color color = glyph.character.color.value_or(FillColor());
            const GlyphSheet::Glyph* picture = color.a > 0 ? font.Glyph(glyph.character.code, pixelSize) : nullptr;
            if (!picture) continue;
            // The pen snaps to whole pixels: at density 2, 10.3 becomes round(20.6) / 2 = 10.5.
            const Vector2 pen = glm::round((baseline + Vector2(glyph.x, 0)) * density) / density;
            const Vector2 corner = pen + picture->area.Min() * pixel;
            geometry.AddQuad({corner.x, corner.y, picture->area.width * pixel, picture->area.height * pixel},
                             picture->uv, color);
        }
    }
    return {.texture = font.Sheet().Picture(), .onPixelGrid = true};
}

bool Label::IsOutdated() const {
    if (!filled_) return false;
    return !filled_->font || filled_->font->Sheet().Generation() != filled_->sheetGeneration ||
           filled_->density != PixelDensity();
}

void Label::Invalidate() {
    layout_.reset();
    Widget::Invalidate();
}

const TextLayout& Label::Layout() const {
    // Without a font the empty layout stays valid; a layout whose font is gone is built again.
    if (layout_ && (!layoutFont_ || *layoutFont_)) return *layout_;

    const Ref<Font> font = font_ ? font_ : Font::Default();
    layoutFont_ = font ? std::optional(font) : std::nullopt;
    if (!font) return layout_.emplace();

    // This takes GivenSize() and not Size(), which for a growing label asks for this very layout.
    TextStyle style{fontSize_, spacing_, GivenSize(), maxLines_};
    if (Grows()) style.room.y = kEndless;
    if (overflow_ == Overflow::Grow) style.room.x = kEndless;
    const std::vector<StyledCharacter> characters = ReadCharacters(text_, markup_ ? Markup::On : Markup::Off);
    return layout_.emplace(overflow_ == Overflow::Shrink ? TextLayout::Shrink(characters, *font, style)
                                                         : TextLayout::Wrap(characters, *font, style));
}

Vector2 Label::LineOrigin(std::size_t line) const {
    const TextLayout& layout = Layout();
    const Rect area = Area();
    Vector2 share = ShareOf(PivotPoint());
    // Left, Center and Right are 1, 2 and 3, which gives shares of 0, 0.5 and 1.
    if (alignment_ != Alignment::Automatic) share.x = static_cast<float>(static_cast<int>(alignment_) - 1) / 2;
    const Vector2 spare = area.Size() - Vector2(layout.lines[line].width, layout.size.y);
    // With y upwards, an area 100 high, a text 40 high and a share of 0.5 put the text's bottom at
    // 30 and the first line's top at 70. A text larger than the area has negative spare room and
    // sticks out by the same shares.
    return area.Min() + spare * share + Vector2(0, layout.size.y - layout.linePitch * static_cast<float>(line));
}

}  // namespace engine
