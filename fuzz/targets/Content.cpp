// Bundles, and what they hold.

#include <algorithm>
#include <array>

#include "engine/content/AssetKind.h"
#include "engine/content/Bundle.h"
#include "engine/content/Level.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/frame/FrameLoop.h"
#include "fuzz/Target.h"
#include "io/LittleEndian.h"
#include "scene/map/AStar.h"
#include "scene/map/MapObstacle.h"
#include "scene/map/MapSafetyArea.h"
#include "support/Archives.h"
#include "util/text/OTManager.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::fuzz {
namespace {

using engine::Ref;
using namespace std::string_literals;

// The slider names its fill by a path to the sibling "Fill", so this seed holds a reference
// between objects besides plain values.
constexpr const char* kWidgets = R"({"name": "Screen", "layer": "UI", "components": [{"type": "WidgetRoot"},
 {"type": "Panel", "clipping": "Soft", "baseClipRegion": [0, 0, 200, 100]}, {"type": "ScrollView"}], "children": [
 {"name": "Grid", "components": [{"type": "GridLayout", "cellSize": [40, 40], "maxPerLine": 2}], "children": [
  {"name": "Fill", "components": [{"type": "TextureWidget", "width": 30, "color": "#FF000080", "fillAmount": 0.5}]},
  {"name": "Bar", "components": [{"type": "Slider", "value": 0.5, "steps": 4, "fill": "../Fill"},
   {"type": "ScaleTween", "duration": 0.1, "repeatKind": "PingPong"}, {"type": "Anchor", "stretch": "Both"}]}]}]})";

constexpr const char* kScenery = R"({"name": "Fire", "position": [0, 2, 0], "rotation": [0, 90, 0], "components": [
 {"type": "ParticleSystem", "emissionRate": 90, "burst": 5, "duration": 0.5, "maxParticles": 20},
 {"type": "TrailRenderer", "lifetime": 1, "spacing": 0.1}, {"type": "BoxCollider", "enabled": false}], "children": [
 {"name": "Eye", "scale": [1, 2, 1], "components": [{"type": "Camera", "nearClip": 0.3, "cullingMask": -1}]}]})";

// The buffer's 36 bytes are 3 vectors of 3 four-byte floats. The indices, 3 unsigned shorts, share
// its first 6 bytes, so one small buffer serves both accessors.
constexpr const char* kModel = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 36,
 "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
 "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}],
 "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 0, "componentType": 5123, "count": 3, "type": "SCALAR"}],
 "nodes": [{"name": "Hull", "children": [1]}, {"name": "Mast", "mesh": 0, "translation": [0, 1, 0]}],
 "meshes": [{"name": "Sail", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 0}, "indices": 1}]}]})";

constexpr const char* kMaterial = R"({"shader": "Lit", "queue": 2001, "properties": {"_Color": [1, 1, 0.5, 1]}})";

constexpr const char* kShader = R"({"name": "S", "queue": 3000, "properties": {"_MainTex": "texture", "_Spread": 1},
 "passes": [{"fragment": "F", "blend": "Alpha", "detail": 1}]}
---
vec4 F() { return color; })";

/// Runs a frame when it goes, since only that frees what an input has made.
struct FrameAtEnd {
    // This also runs when a reader throws. A destructor is noexcept by default, so an exception
    // out of the frame would end the process and not count as a refusal.
    ~FrameAtEnd() { engine::FrameLoop::RunFrame(); }
};

Ref<engine::Asset> ReadAsset(std::string name, std::string_view bytes) {
    return engine::AssetKind::Read({std::move(name), std::string(bytes), engine::Resources::Source()});
}

void ReadBundle(std::string_view bytes) {
    // Declared first and so destroyed last: the frame runs after the bundle's own reference is
    // gone.
    const FrameAtEnd frame;
    const auto bundle = engine::Bundle::OpenBytes(std::string(bytes), "input");
    if (!bundle) throw engine::ContentError("it is no bundle");
    bundle->MainAsset();
    bundle->LoadAll();
    for (const std::string& name : bundle->FileNames()) {
        // Each level is tried by itself, so that one refused level keeps neither the others nor
        // the unloading from their turn.
        Accepts([&] { bundle->LoadLevel(engine::AssetPathOf(name)); });
    }
    bundle->UnloadWithAssets();
}

Inputs BundleSeeds() {
    const test::FileMap files{{"GUI/A.template", R"({"name": "A"})"}, {"B.txt", "bbbbbbbbbbbb"}, {"C.level", "[]"}};
    return {test::ZipOf(files), test::ZipOf(files, 0)};
}

/// Checks the input as a level. Then it lives for some frames as an instance of a template, so that the components
/// work with the values that their fields were given.
void ReadLevel(std::string_view bytes) {
    const FrameAtEnd frame;
    ReadAsset("Input.level", bytes).As<engine::Level>()->Verify(engine::Resources::Source());
    // Input that starts with a bracket is a list of objects, and ends its run as a level. The rest
    // goes on as a template, which has one root.
    if (bytes.starts_with('[')) return;

    const Ref<engine::SceneObject> instance = engine::Template::RootOf(ReadAsset("Input.template", bytes))->Clone();
    for (int count = 0; count < 3; ++count) engine::FrameLoop::RunFrame();
    if (instance) instance->DestroyNow();
}

Inputs LevelSeeds() {
    return {kWidgets, kScenery, R"([{"name": "A", "active": false, "tag": "T"}, {"name": "B", "layer": 8}])"};
}

/// The first byte picks the kind. Pictures, fonts and Ogg streams are left to their libraries' own fuzzing.
void ReadAssetFile(std::string_view bytes) {
    constexpr std::array kNames{"A.gltf", "A.material", "A.shader", "A.wav", "A.atlas", "A.controller", "A.glb"};
    const FrameAtEnd frame;
    // The byte wraps around the 7 names: 9 % 7 = 2 picks "A.shader". The seeds and any stored
    // input rely on this order, and a change in the number of names also moves the bytes from 7 up
    // to other kinds.
    const char* name = kNames[Int32From(Take(bytes, 1)) % kNames.size()];
    // The kind is passed on only through the extension of the name.
    ReadAsset(name, bytes);
}

Inputs AssetFileSeeds() {
    // One channel of 16 bits makes 2 bytes a block, and 8000 blocks a second make 16000 bytes. The
    // s suffix keeps the zero bytes, at the first of which a plain literal would end.
    const std::string format = "\1\0\1\0"s + Int32Bytes(8000) + Int32Bytes(16000) + "\2\0\x10\0"s;
    const std::string wave = "WAVEfmt " + Int32Bytes(16) + format + "data" + Int32Bytes(8) + "samples!";
    const auto ofKind = [](char kind, std::string_view file) { return std::string(1, kind).append(file); };
    // RIFF gives the length of what follows it: 8 for "WAVEfmt ", 4 + 16 for the format, 8 for the
    // head of "data" and 8 for the samples make 44.
    return {ofKind(0, kModel), ofKind(1, kMaterial), ofKind(2, kShader), ofKind(3, "RIFF" + Int32Bytes(44) + wave)};
}

/// The input is a map's four files, each after its length in one byte.
void ReadWalkMap(std::string_view bytes) {
    // The inner call runs first and moves the input past the length, so the outer one starts at
    // the file itself. A length of 3 before "abcde" gives "abc" and leaves "de".
    const auto takeFile = [&] { return Take(bytes, Int32From(Take(bytes, 1))); };
    const std::string_view cells = takeFile();
    // A head may rightly ask for a table so large that filling it would take all the fuzzer's time.
    std::string_view head = cells;
    // Reads from the copy, so that the grid still gets its head. A side of zero or less counts as
    // 1, and 64 bits hold the product of any two sides.
    const auto takeSide = [&] { return std::max<std::int64_t>(Int32From(Take(head, kInt32Size)), 1); };
    const std::int64_t count = takeSide() * takeSide();
    // A table of 128 by 128, which is 16384 cells, is still read; larger ones are skipped up to
    // the grid's own limit. Those beyond the limit go on, so that the grid's handling of them is
    // tried too.
    if (count > 1 << 14 && count <= Grid::kMaxCells) return;

    // The calls of takeFile must keep the order in which WalkMapSeeds joins the files: grid, area,
    // obstacles, safety.
    const auto grid = std::make_shared<Grid>(cells, takeFile());
    MapObstacle obstacles;
    obstacles.Init(grid, takeFile());
    const engine::Vector2 first(grid->OffsetX(), grid->OffsetY());
    // The far corner counts as a cell, hence the 1 taken off: a width of 8 at offset -150 ends at
    // -143.
    const engine::Vector2 last = first + engine::Vector2(grid->gridWidth() - 1, grid->gridHeight() - 1);
    // The path is searched with the obstacle open and then closed, since the change of state acts
    // on the same grid.
    for (const bool open : {true, false}) {
        obstacles.ChangeObstacleState(1, open);
        AStar(grid).FindPath(first.x, first.y, last.x, last.y);
    }
    grid->GetCanMoveAngel(first.x, first.y, 45);
    // A point holds the grid's y as its first number and the grid's x as its last, here and in the
    // safety check below.
    grid->GetWalkPoint({first.y, 0, first.x}, 45, 20);

    const MapSafetyArea safety(takeFile());
    safety.IsInSafetyArea(safety.centerPoint());
    safety.IsInSafetyArea({last.y, 0, last.x});
}

Inputs WalkMapSeeds() {
    const walkmap::Picture picture{"...#....", "...#..#.", ".#....#.", ".####.#.", "......#."};
    const auto isSafe = [](int x, int z) { return x < z; };
    std::string input;
    for (const std::string& file :
         {walkmap::GridFile(picture, -150, 50), walkmap::AreaFile(picture),
          walkmap::ObstacleRecord(1, {{2, 3}, {3, 3}}), walkmap::SafetyFile({{2, 2}, 3, {0, 0}, {4, 4}}, isSafe)}) {
        // One byte holds the length, so each file of the seed must stay shorter than 256 bytes.
        input += static_cast<char>(file.size()) + file;
    }
    return {input};
}

void ReadTextTable(std::string_view text) {
    OTManager& table = OTManager::instance();
    // The table is one for the whole process, and entries of an earlier input would otherwise
    // change what this one does.
    table.Clear();
    table.AddOT(text);
    // The first argument looks like a placeholder itself, so the lookup also meets a mark that
    // comes in with a replacement.
    table.GetOT("loot", std::array{"#2"s, "two"s});
}

Inputs TextTableSeeds() {
    // The first text mixes both line ends, a tab, an escaped line break and a #9 for which no
    // argument is given. The second starts with a byte order mark and has characters of several
    // bytes.
    return {"loot=You found #1 of #2, #9.    // after a fight\r\nnext=one\\ntwo\n\tthree a=b",
            "\uFEFF金币=金 loot=#1é"};
}

}  // namespace

std::vector<Target> ContentTargets() {
    return {{"bundles", ReadBundle, BundleSeeds},
            {"levels", ReadLevel, LevelSeeds},
            {"asset-files", ReadAssetFile, AssetFileSeeds},
            {"walk-maps", ReadWalkMap, WalkMapSeeds},
            {"text-table", ReadTextTable, TextTableSeeds}};
}

}  // namespace orvane::fuzz
