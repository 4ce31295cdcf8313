/*
 * Runs Dear ImGui for the engine's controls and draws its output as one mesh. The first InFrame
 * call of a frame starts it: stale glyphs are rebuilt, input is fed and a window over the whole
 * screen is begun. The AfterGui stage ends the frame and draws it. The list of origins doubles as
 * the state: empty outside a frame, one entry for the screen, and more while scroll views are
 * open. Fonts and characters asked for during a frame show from the next one.
 */
#include "engine/graphics/display/GuiContext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/Gui.h"
#include "engine/graphics/gpu/Painter.h"

namespace engine {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr char32_t kLastAscii = 0x7E;

// Serves both the key map set up in the constructor and the key states fed in each frame, so the
// two cannot disagree.
constexpr auto kKeys = std::to_array<std::pair<ImGuiKey, Key>>({
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
});

// Compares file names without extension or case, so "dejavusans" finds "DejaVuSans.ttf", and the
// first match wins. An empty or unknown name falls back to the font in the settings.
std::filesystem::path FindFont(std::string_view name) {
    for (const std::string& file : name.empty() ? std::vector<std::string>() : ListFiles(kFontFolder)) {
        std::filesystem::path path = std::filesystem::path(kFontFolder) / file;
        const bool isTrueType = path.extension() == ".ttf" || path.extension() == ".ttc";
        if (isTrueType && EqualsIgnoringCase(path.stem().native(), name)) return path;
    }
    return Settings::Text("systemFont", SystemFont::kDefaultFile);
}

/// Empty when there is none; the library's small Latin font is used then.
std::string ReadFont(std::string_view name) {
    const std::filesystem::path path = FindFont(name);
    std::string file = IsFile(path) ? ReadFile(path) : "";
    // The length is given because the signature holds zero bytes, at which a plain literal would
    // end.
    if (file.starts_with("ttcf") || file.starts_with(std::string_view("\0\1\0\0", 4))) return file;
    Log::Warning("the system font {0} is missing, or is no TrueType font", path);
    return {};
}

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // The library requires a time step above zero, which a frame without elapsed time would not
    // give.
    io.DeltaTime = std::max(Clock::UnscaledDelta(), 1e-4F);
    io.MousePos = {Gui::MousePosition().x, Gui::MousePosition().y};
    // A press that began before there were controls is not meant for them.
    io.MouseDown[0] = Input::WasPressed(MouseButton::Left) || (io.MouseDown[0] && Input::IsHeld(MouseButton::Left));
    io.MouseWheel = Input::Wheel();
    // The library looks a key up at the index that its key map names, which is the Key value
    // itself.
    for (const auto& [guiKey, key] : kKeys) io.KeysDown[static_cast<int>(key)] = Input::IsHeld(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

/// The library's rows run from the top, and so do its texture coordinates: the picture is taken as it stands.
Image GlyphImage(ImFontAtlas& atlas) {
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // Asking for the pixels is what builds the atlas, with the default font if none was added. The
    // atlas keeps ownership of the buffer.
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // White with the coverage as alpha lets the vertex color tint the glyphs.
        for (int x = 0; x < width; ++x) image.At(x, y) = {255, 255, 255, *coverage++};
    }
    return image;
}

// The clip holds left, top, right and bottom, counted from the top, while the result counts from
// the bottom. On a screen 720 high, (10, 20, 110, 70) gives left 10, bottom 650, width 100 and
// height 50.
PixelRect ScissorOf(const ImVec4& clip) {
    const int left = SaturateToInt(clip.x);
    const int bottom = Screen::Height() - SaturateToInt(clip.w);
    return {left, bottom, SaturateToInt(clip.z) - left, Screen::Height() - SaturateToInt(clip.y) - bottom};
}

/// Adds each of the list's commands as a sub-mesh, and its scissor rectangle to `scissors`.
void AddCommands(const ImDrawList& list, Geometry& geometry, std::vector<PixelRect>& scissors) {
    // The lists share one geometry, but each numbers its vertices from 0. After 100 earlier
    // vertices, index 4 of a list becomes 104.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        geometry.vertices.push_back(
            {{vertex.pos.x, vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, std::bit_cast<Pixel>(vertex.col)});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        // Skipped before both the sub-mesh and the scissor are added, since Draw pairs the two by
        // position.
        if (command.ElemCount == 0) continue;
        geometry.BeginSubMesh();
        scissors.push_back(ScissorOf(command.ClipRect));
        for (unsigned i = 0; i < command.ElemCount; ++i) {
            geometry.indices.push_back(first + command.VtxOffset + list.IdxBuffer.Data[command.IdxOffset + i]);
        }
    }
}

}  // namespace

GuiContext& GuiContext::Instance() {
    static GuiContext context;
    return context;
}

GuiContext& GuiContext::InFrame() {
    GuiContext& context = Instance();
    if (context.origins.empty()) context.BeginFrame();
    return context;
}

GuiContext::GuiContext() : ending_(FrameLoop::At(Stage::AfterGui, [this] { EndFrame(); })) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from saving window positions to a file.
    io.IniFilename = nullptr;
    // Promises that a command's vertex offset is honored, which AddCommands does. Lists can then
    // outgrow what 16-bit indices reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [guiKey, key] : kKeys) io.KeyMap[guiKey] = static_cast<int>(key);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = 3;
    style.ScrollbarSize = 18;
    style.Colors[ImGuiCol_Button] = {0.16F, 0.29F, 0.48F, 0.92F};
    style.Colors[ImGuiCol_FrameBg] = {0.10F, 0.14F, 0.21F, 0.92F};
    style.Colors[ImGuiCol_PopupBg] = {0, 0, 0, 0.6F};
}

GuiContext::~GuiContext() {
    ImGui::DestroyContext();
}

void GuiContext::SetFont(const std::string& name, int size) {
    // Limited before the comparison, so that asking for 200 again and again equals the stored 96
    // and rebuilds nothing.
    size = std::clamp(size, 6, 96);
    if (name == fontName_ && size == fontSize_) return;
    // A new size can use the same file again; only a new name needs another.
    if (name != fontName_) fontFile_.clear();
    fontName_ = name;
    fontSize_ = size;
    glyphsStale_ = true;
}

void GuiContext::NeedGlyphsOf(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // ASCII is in the atlas anyway, and a character above the library's limit would not fit
        // the type that BuildGlyphs converts it to.
        if (character <= kLastAscii || character > IM_UNICODE_CODEPOINT_MAX) continue;
        // Only a character not met before costs a rebuild.
        if (characters_.insert(character).second) glyphsStale_ = true;
    }
}

void GuiContext::EndScrollView() {
    // The first origin belongs to the screen, so a call without an open scroll view does nothing.
    if (origins.size() < 2) return;
    origins.pop_back();
    ImGui::EndChild();
}

void GuiContext::BeginFrame() {
    // This has to come before NewFrame, as the library locks the atlas during a frame.
    if (std::exchange(glyphsStale_, false)) BuildGlyphs();
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
    origins = {Vector2(0)};
    enabled = true;
    textColor = kWhite;
}

void GuiContext::EndFrame() {
    // No control was used since the last frame ended, so there is nothing to close or draw.
    if (origins.empty()) return;
    while (origins.size() > 1) EndScrollView();  // left open by a panel that threw
    origins.clear();
    ImGui::End();
    ImGui::Render();
    // The library's frame is finished in either case; only the drawing needs a target.
    if (Canvas::WholeScreen().Target()) Draw();
}

void GuiContext::BuildGlyphs() {
    // The library takes pairs of first and last character, ended by a zero, so a single character
    // is entered twice. It keeps only a pointer to them, so they have to live until GlyphImage
    // builds the atlas below.
    std::vector<ImWchar> ranges{' ', kLastAscii};
    for (const char32_t character : characters_) ranges.insert(ranges.end(), 2, static_cast<ImWchar>(character));
    ranges.push_back(0);

    if (fontFile_.empty()) fontFile_ = ReadFont(fontName_);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    if (!fontFile_.empty()) {
        ImFontConfig config;
        // The string owns the bytes; otherwise the atlas would try to free them.
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 2;
        atlas.AddFontFromMemoryTTF(fontFile_.data(), static_cast<int>(fontFile_.size()), static_cast<float>(fontSize_),
                                   &config, ranges.data());
    }
    // The material is made once, and later rebuilds only exchange its texture.
    if (!material_) material_ = MakeAsset<Material>(Shader::BuiltIn("Transparent"));
    material_->SetMainTexture(MakeAsset<Texture>(GlyphImage(atlas)).Get());
}

void GuiContext::Draw() {
    const ImDrawData& data = *ImGui::GetDrawData();
    Geometry geometry;
    std::vector<PixelRect> scissors;
    for (int i = 0; i < data.CmdListsCount; ++i) AddCommands(*data.CmdLists[i], geometry, scissors);
    if (!mesh_) mesh_ = MakeAsset<Mesh>();
    mesh_->SetShape(std::move(geometry));

    // Bottom and top are swapped, because the library's y runs downwards: 0 lands on the upper
    // edge.
    const PassInputs inputs{.cameraToClip = glm::ortho(0.0F, Screen::Size().x, Screen::Size().y, 0.0F),
                            .overlay = true};
    Canvas canvas = Canvas::WholeScreen();
    int subMesh = 0;
    // Commands are drawn in the library's order, so that later controls cover earlier ones. A
    // scope is opened for each, as the scissor is part of the canvas.
    for (const PixelRect scissor : scissors) {
        canvas.scissor = scissor;
        const Painter::Scope scope(canvas);
        Painter::Draw({*mesh_, subMesh++}, *material_->shader, *material_, inputs);
    }
}

}  // namespace engine
