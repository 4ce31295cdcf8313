/*
 * Lays ImGui's controls out at fixed rectangles and draws their text itself. A control function
 * makes a Control, whose constructor sets cursor, identity, text colour and enabled state, and
 * whose destructor ends the last three; those that take clicks or keys give the library an empty
 * label in between. Rectangles are relative to the last entry of the context's origins, and
 * BeginScrollView pushes an entry so that the controls inside it land in the scrolled content.
 */
#include "engine/graphics/Gui.h"

#include <algorithm>
#include <bit>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/graphics/display/GuiContext.h"

namespace engine {
namespace {

constexpr float kFarthest = 1e6F;
constexpr float kPadding = 4;

ImVec2 ToGui(Vector2 point) {
    // Written so that NaN, which fails the comparison, becomes -1e6 and not a NaN position;
    // infinities end at 1e6 or -1e6.
    const auto limited = [](float value) { return value > -kFarthest ? std::min(value, kFarthest) : -kFarthest; };
    return {limited(point.x), limited(point.y)};
}

/// The scope of one control: it has begun the frame, made the text's glyphs known, and put the cursor in place.
class Control {
public:
    Control(Rect area, std::string_view text) : context_(GuiContext::InFrame()), text_(text) {
        context_.NeedGlyphsOf(text);
        min = ToGui(area.Min() + context_.origins.back());
        // To the library, a size of 0 or less means "as much as is needed".
        size = ToGui(glm::max(area.Size(), 1.0F));
        max = {min.x + size.x, min.y + size.y};

        ImGui::SetCursorScreenPos(min);
        // The rectangle's bytes are the identity: a control that moves or changes size is a new
        // one to the library, and a click or typing in progress does not carry over.
        const auto* identity = reinterpret_cast<const char*>(&area);
        ImGui::PushID(identity, identity + sizeof area);
        ImGui::PushStyleColor(ImGuiCol_Text, std::bit_cast<ImU32>(Pixel::From(context_.textColor)));
        ImGui::BeginDisabled(!context_.enabled);
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() {
        ImGui::EndDisabled();
        ImGui::PopStyleColor();
        ImGui::PopID();
    }

    /// Draws the text as it stands, which the library's own labels do not. `alignment` runs from 0 to 1 on each axis.
    void DrawText(ImVec2 alignment, float wrapWidth = 0, float indent = 0) const {
        if (text_.empty()) return;
        const char* end = text_.data() + text_.size();
        const ImVec2 extent = ImGui::CalcTextSize(text_.data(), end, false, wrapWidth);
        // Free space is shared out by the alignment: text 40 wide in a control 100 wide, at 0.5,
        // starts 30 in. Text that is too wide starts at the left edge and is clipped on the right.
        const ImVec2 place(min.x + indent + std::max(size.x - extent.x, 0.0F) * alignment.x,
                           min.y + (size.y - extent.y) * alignment.y);
        const ImVec4 clip(min.x, min.y, max.x, max.y);
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, place, ImGui::GetColorU32(ImGuiCol_Text), text_.data(), end,
                                            wrapWidth, &clip);
    }

    static void Fill(ImVec2 from, ImVec2 to, ImGuiCol color) {
        ImGui::GetWindowDrawList()->AddRectFilled(from, to, ImGui::GetColorU32(color), ImGui::GetStyle().FrameRounding);
    }

    ImVec2 min;
    ImVec2 max;
    ImVec2 size;

private:
    GuiContext& context_;
    std::string_view text_;
};

int GrowText(ImGuiInputTextCallbackData* request) {
    auto& text = *static_cast<std::string*>(request->UserData);
    // The resize may move the buffer, so the library is handed the new address.
    text.resize(request->BufTextLen);
    request->Buf = text.data();
    return 0;
}

}  // namespace

void Gui::Label(Rect area, std::string_view text) {
    const Control control(area, text);
    control.DrawText({0, 0}, control.size.x);
}

void Gui::Box(Rect area, std::string_view title) {
    const Control control(area, title);
    Control::Fill(control.min, control.max, ImGuiCol_PopupBg);
    control.DrawText({0.5F, 0}, control.size.x);
}

bool Gui::Button(Rect area, std::string_view text) {
    const Control control(area, text);
    const bool clicked = ImGui::Button("", control.size);
    // After the button, whose background would otherwise cover it.
    control.DrawText({0.5F, 0.5F});
    return clicked;
}

bool Gui::Toggle(Rect area, bool value, std::string_view text) {
    const Control control(area, text);
    if (ImGui::InvisibleButton("", control.size)) value = !value;
    const float side = std::min(control.size.y, ImGui::GetFontSize());
    const ImVec2 corner(control.min.x, control.min.y + (control.size.y - side) / 2);
    Control::Fill(corner, {corner.x + side, corner.y + side}, ImGuiCol_FrameBg);
    if (value) {
        ImGui::RenderCheckMark(ImGui::GetWindowDrawList(), {corner.x + side / 6, corner.y + side / 6},
                               ImGui::GetColorU32(ImGuiCol_CheckMark), side * 2 / 3);
    }
    control.DrawText({0, 0.5F}, 0, side + kPadding);
    return value;
}

std::string Gui::TextField(Rect area, std::string text) {
    const Control control(area, text);
    // Padding that makes the field as high as the rectangle: 30 high with a 14 pixel font needs 8
    // above and below.
    const float inset = std::max((control.size.y - ImGui::GetFontSize()) / 2, 0.0F);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kPadding, inset});
    ImGui::SetNextItemWidth(control.size.x);
    // The extra 1 is the terminator that the string keeps beyond its capacity. GrowText may move
    // the string's buffer, and then the control's view of the text no longer holds, so DrawText
    // must not follow.
    ImGui::InputText("", text.data(), text.capacity() + 1, ImGuiInputTextFlags_CallbackResize, GrowText, &text);
    ImGui::PopStyleVar();
    return text;
}

Vector2 Gui::BeginScrollView(Rect area, Vector2 scroll, Rect content) {
    GuiContext& context = GuiContext::InFrame();
    ImGui::SetCursorScreenPos(ToGui(area.Min() + context.origins.back()));
    ImGui::SetNextWindowContentSize(ToGui(glm::max(content.Size(), 1.0F)));
    const ImGuiID id = ImHashData(&area, sizeof area, ImGui::GetID(""));

    // The library scrolls by the wheel and the bars itself; only a change that the caller made is forced on it.
    Vector2& lastAnswer = context.scrolls[id];
    if (scroll != lastAnswer) ImGui::SetNextWindowScroll(ToGui(glm::max(scroll, 0.0F)));
    ImGui::BeginChild(id, ToGui(glm::max(area.Size(), 1.0F)), false, ImGuiWindowFlags_HorizontalScrollbar);

    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // The cursor already includes the scrolling. Unscrolled, with the corner at (100, 50) and
    // content from (10, 20), the origin is (90, 30), and a control at (10, 20) lands on the
    // corner.
    context.origins.push_back(Vector2(corner.x, corner.y) - content.Min());
    lastAnswer = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    return lastAnswer;
}

void Gui::EndScrollView() {
    GuiContext::InFrame().EndScrollView();
}

Vector2 Gui::MousePosition() {
    // Input counts y from the bottom: 1000 on a screen 1080 high becomes 80.
    return {Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y};
}

bool Gui::IsEnabled() {
    return GuiContext::InFrame().enabled;
}

void Gui::SetEnabled(bool enabled) {
    GuiContext::InFrame().enabled = enabled;
}

void Gui::SetTextColor(Color color) {
    GuiContext::InFrame().textColor = color;
}

void Gui::SetFont(const SystemFont* font) {
    GuiContext::Instance().SetFont(font ? font->Name() : "", font ? font->Size() : GuiContext::kDefaultFontSize);
}

}  // namespace engine
