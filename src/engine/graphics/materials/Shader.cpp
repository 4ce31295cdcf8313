/*
 * Turns shader text into properties, passes and GLSL code, and compiles the passes on demand. The
 * constructor splits the text at the "---" line and ReadHead fills the fields from the JSON above
 * it. Drawing code picks passes with ActivePasses and asks ProgramOf for each one's program, which
 * is cached in the pass. All passes share failed_: once one fails to compile, or the shader is
 * unloaded, ProgramOf answers null for the whole shader.
 */
#include "engine/graphics/materials/Shader.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/content/AssetKind.h"
#include "engine/core/Log.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/gpu/ShaderCode.h"

namespace engine {
namespace {

// The leading newline ties the match to the start of a line. JSON strings cannot hold a raw
// newline, so a "---" inside a string does not end the head.
constexpr std::string_view kEndOfHead = "\n---";

// Shared by all shaders and read anew by each call of ActivePasses, so a change takes effect
// without compiling anything again.
int maximumDetail = INT_MAX;

// These have the same form as shader files and are parsed when BuiltIn first asks for them. "Lit"
// shows how detail works: with a maximum of 200 or more its lit pass is used, and below that the
// flat one, whose detail is 0.
constexpr auto kBuiltInShaders = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"Unlit", R"({"name": "Unlit", "tags": {"RenderType": "Opaque"},
 "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1]}, "passes": [{"fragment": "Shade"}]}
---
vec4 Shade() { return Fogged(texture(_MainTex, uv) * color * _Color); })"},

    {"Lit", R"({"name": "Lit", "tags": {"RenderType": "Opaque"},
 "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1]},
 "passes": [{"fragment": "Shade", "lit": true, "detail": 200}, {"fragment": "ShadeFlat"}]}
---
vec4 Surface() { return texture(_MainTex, uv) * color * _Color; }
vec4 Shade() { return Fogged(Surface() * vec4(Lighting(), 1.0)); }
vec4 ShadeFlat() { return Fogged(Surface()); })"},

    {"Transparent", R"({"name": "Transparent", "queue": 3000, "tags": {"RenderType": "Transparent"},
 "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1]},
 "passes": [{"fragment": "Shade", "blend": "Alpha", "depthWrite": false, "cull": "None"}]}
---
vec4 Shade() { return texture(_MainTex, uv) * color * _Color; })"},

    {"Additive", R"({"name": "Additive", "queue": 3000, "tags": {"RenderType": "Transparent"},
 "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1]},
 "passes": [{"fragment": "Shade", "blend": "Additive", "depthWrite": false, "cull": "None"}]}
---
vec4 Shade() { return texture(_MainTex, uv) * color * _Color; })"},

    {"Copy", R"({"name": "Copy", "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1]},
 "passes": [{"fragment": "Shade", "depthTest": "Always", "depthWrite": false, "cull": "None"}]}
---
vec4 Shade() { return texture(_MainTex, uv) * color * _Color; })"},

    {"Sky", R"({"name": "Sky",
 "properties": {"_TopColor": "#3F7FD6", "_HorizonColor": "#CFE4F5", "_BottomColor": "#8FA3AD"},
 "passes": [{"fragment": "Shade", "depthWrite": false, "cull": "None"}]}
---
vec4 Shade() {
    float height = normalize(objectPosition).y;
    return mix(_HorizonColor, height > 0.0 ? _TopColor : _BottomColor, sqrt(abs(height)));
})"},
});

// The default fixes the kind of the property, which Material later compares with the values it
// holds. A number gives a float and an array a vector; the words "texture" and "matrix" name the
// kinds that have no literal, and other text must be a colour.
ShaderValue ReadFallback(const Data& value) {
    if (value.IsNumber()) return value.As<float>();
    if (value.IsArray()) return value.As<Vector4>();
    const auto word = value.As<std::string>();
    if (word == "texture") return Ref<Texture>();
    if (word == "matrix") return Matrix4();
    return value.As<Color>().AsVector();
}

// Only "fragment" is required; the other keys fall back to the defaults of Pass and PassState. A
// new key has to be added to the allowed list as well as read.
Shader::Pass ReadPass(const Data& entry) {
    entry.Allow({"vertex", "fragment", "blend", "depthTest", "cull", "depthWrite", "colorWrite", "depthOffset",
                 "detail", "lit"});
    Shader::Pass pass;
    pass.vertex = entry.Get<std::string>("vertex", "");
    pass.fragment = entry.At("fragment").As<std::string>();
    pass.detail = entry.Get("detail", pass.detail);
    pass.lit = entry.Get("lit", pass.lit);

    PassState& state = pass.state;
    state.blend = entry.Get("blend", state.blend);
    state.depthTest = entry.Get("depthTest", state.depthTest);
    state.cull = entry.Get("cull", state.cull);
    state.depthWrite = entry.Get("depthWrite", state.depthWrite);
    state.colorWrite = entry.Get("colorWrite", state.colorWrite);
    state.depthOffset = entry.Get("depthOffset", state.depthOffset);
    return pass;
}

}  // namespace

Shader::Shader(std::string_view source, std::string fileName) : fileName_(std::move(fileName)) {
    const std::size_t headSize = source.find(kEndOfHead);
    if (headSize == std::string_view::npos) throw ContentError(fileName_ + ": no line \"---\" ends the head");
    const std::string_view head = source.substr(0, headSize);
    ReadHead(Data::Parse(head, fileName_));
    // The code begins with the rest of the line "---".
    code_ = source.substr(headSize + kEndOfHead.size());
    // A head with n newlines has n + 1 lines, so the "---" is line n + 2, and code_ starts on that
    // line. A head of two lines gives 1 + 2 = 3, which lets the compiler's messages count lines as
    // the file does.
    firstCodeLine_ = static_cast<int>(std::ranges::count(head, '\n')) + 2;
}

Shader::~Shader() = default;

Ref<Asset> Shader::Read(AssetFile& file) {
    return MakeAsset<Shader>(file.bytes, file.name);
}

Ref<Shader> Shader::FromSource(std::string_view source) {
    Ref<Shader> shader = MakeAsset<Shader>(source, "inline shader");
    shader->SetName(shader->fullName_);
    return shader;
}

// Each built-in shader is made once and then shared, so its compiled programs and any failure are
// shared too. An unknown name answers an empty reference.
Ref<Shader> Shader::BuiltIn(std::string_view name) {
    static std::array<Ref<Shader>, kBuiltInShaders.size()> made;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (kBuiltInShaders[i].first != name) continue;
        if (!made[i]) made[i] = FromSource(kBuiltInShaders[i].second);
        return made[i];
    }
    return {};
}

int Shader::MaximumDetail() {
    return maximumDetail;
}

void Shader::SetMaximumDetail(int detail) {
    maximumDetail = detail;
}

std::string_view Shader::Tag(std::string_view name) const {
    const auto tag = tags_.find(name);
    return tag == tags_.end() ? std::string_view() : tag->second;
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
    const auto property = std::ranges::find(properties_, name, &Property::name);
    return property == properties_.end() ? nullptr : &*property;
}

bool Shader::IsLit() const {
    return std::ranges::any_of(passes_, &Pass::lit);
}

bool Shader::IsSupported() {
    if (!Gpu::IsOpen()) return !failed_;
    // This covers passes that the maximum detail leaves out, and tries lit ones only with
    // per-pixel shading. It stops at the first failure.
    return std::ranges::all_of(passes_, [this](Pass& pass) { return ProgramOf(pass, Shading::PerPixel) != nullptr; });
}

// Finds the highest allowed detail in one sweep: a higher one throws out what was gathered, an
// equal one joins, a lower one is skipped. Details 0, 200, 200, 100 give both passes of 200 under
// a maximum of 300, but only the last pass under 150. The result is empty when all exceed the
// maximum. The pointers lead into passes_, which must not grow while they are in use.
std::vector<Shader::Pass*> Shader::ActivePasses() {
    std::vector<Pass*> active;
    for (Pass& pass : passes_) {
        if (pass.detail > maximumDetail) continue;
        if (!active.empty() && pass.detail > active.front()->detail) active.clear();
        if (active.empty() || pass.detail == active.front()->detail) active.push_back(&pass);
    }
    return active;
}

GpuProgram* Shader::ProgramOf(Pass& pass, Shading shading) {
    if (failed_) return nullptr;
    // An unlit pass has the same program for each shading, so it uses one slot and compiles once.
    if (!pass.lit) shading = Shading::PerPixel;
    // The slot is chosen by the enum's value, so the array in Pass must have room for each member
    // of Shading.
    std::unique_ptr<GpuProgram>& program = pass.programs[static_cast<std::size_t>(shading)];
    if (program) return program.get();
    try {
        program = ShaderCode{code_, firstCodeLine_, properties_}.Compile(pass, shading);
    } catch (const std::runtime_error& complaint) {
        // Set before logging, so later calls return at the top and neither compile nor report
        // again. The slot is still null, and that is what is returned.
        failed_ = true;
        Log::Error("{0}: the shader \"{1}\" does not compile: {2}", fileName_, fullName_, complaint.what());
    }
    return program.get();
}

void Shader::OnUnload() {
    // Keeps ProgramOf from compiling the freed programs again.
    failed_ = true;
    for (Pass& pass : passes_) pass.programs = {};
}

void Shader::ReadHead(const Data& head) {
    head.Allow({"name", "queue", "tags", "properties", "passes"});
    fullName_ = head.At("name").As<std::string>();
    queue_ = head.Get("queue", queue_);
    if (const std::optional<Data> tags = head.Find("tags")) {
        for (const auto& [name, value] : tags->Members()) tags_[name] = value.As<std::string>();
    }
    if (const std::optional<Data> properties = head.Find("properties")) {
        for (const auto& [name, value] : properties->Members()) properties_.push_back({name, ReadFallback(value)});
    }
    for (const Data& entry : head.At("passes").Items()) passes_.push_back(ReadPass(entry));
    if (passes_.empty()) head.At("passes").Fail("expected at least one pass");
}

}  // namespace engine
