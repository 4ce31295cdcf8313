/*
 * Collects hills, terraces, roads and objects through chained calls, then writes them as a level,
 * a ground mesh, a sky material and walk-map files. The calls fill shared lists: `taken_` and
 * `roads_` steer where props are scattered, and `picture_` gathers the blocked cells. Heights and
 * colours are not stored but worked out from the lists for a given place, so the ground and what
 * stands on it agree. Hills must come before terraces, which fix their level at once, and roads
 * and fixed objects before anything scattered.
 */
#include "MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "GltfWriter.h"
#include "MapProps.h"
#include "engine/core/values/Format.h"

namespace orvane::sample {
namespace {

using namespace engine;

// One cell for each whole metre from -24 to 24, both ends included: 49.
constexpr int kCells = 2 * MapBuilder::kReach + 1;
constexpr float kReachMetres = MapBuilder::kReach;
constexpr float kRoadWidth = 2.2F;
/// How far the water lies below its bank, and the bed below the water.
constexpr float kPondStep = 0.35F;

/// 0 up to `from`, 1 from `to` on, and smooth between.
float Ramp(float from, float to, float value) {
    return glm::smoothstep(from, to, value);
}

/// How far a place lies outside the part that can be walked.
float Beyond(Vector2 place) {
    // Measured along the larger axis, since the walkable part is a square: (30, 5) gives 6, and
    // places inside give a negative number.
    return std::max(std::abs(place.x), std::abs(place.y)) - kReachMetres;
}

/// Where the lines of the ground's mesh lie on either axis: a metre apart where it is seen from near.
std::vector<float> GroundLines() {
    std::vector<float> lines;
    // The steps of 6 run from -68 to exactly -26, and from 26 to exactly 68. With the single
    // metres between, that makes 67 lines; other limits must keep the outer spans multiples of 6.
    for (int line = -68; line <= 68; line += line < -26 || line >= 26 ? 6 : 1)
        lines.push_back(static_cast<float>(line));
    return lines;
}

// Alpha is written as 1, whatever the colour holds.
std::string Json(Color color) {
    return Format("[{0:.3f}, {1:.3f}, {2:.3f}, 1]", color.r, color.g, color.b);
}

// Answers the components without brackets around them, so that a caller can add its own to the
// same array, as Pond does.
std::string DrawingComponents(const Prop& prop, std::string_view material, bool castsShadows) {
    return Format(R"({{"type": "MeshHolder", "mesh": {{"asset": "{0}", "part": "{1}"}}}}, )"
                  R"({{"type": "MeshRenderer", "sharedMaterials": [{{"asset": "{2}{3}"}}], "castShadows": {4}}})",
                  prop.model, prop.part, props::kFolder, material, castsShadows ? "true" : "false");
}

/// The members of an object that shows a prop.
std::string Showing(const Prop& prop, std::string_view material = "Painted", bool castsShadows = true) {
    return Format(R"(, "components": [{0}])", DrawingComponents(prop, material, castsShadows));
}

}  // namespace

// With radius 4 and margin 4, a place 6 m from the centre gets 0.5. The margin must be above 0,
// since the ramp divides by it.
float MapBuilder::Circle::Weight(Vector2 place, float margin) const {
    return 1 - Ramp(radius, radius + margin, glm::distance(place, center));
}

MapBuilder::MapBuilder(std::string name, const Landscape& landscape)
    : name_(std::move(name)),
      landscape_(landscape),
      random_(landscape.seed),
      picture_(kCells, std::string(kCells, '.')) {}

// Only adds to the height: it neither blocks cells nor keeps props away. A negative height makes a
// hollow.
MapBuilder& MapBuilder::Hill(Vector2 center, float radius, float height) {
    hills_.push_back({center, radius, height});
    return *this;
}

// The level is read here, from the hills and terraces added so far. A hill added later changes the
// land around the terrace but not its level. The circle also counts as taken, which keeps
// scattered props out.
MapBuilder& MapBuilder::Terrace(Vector2 center, float radius) {
    terraces_.push_back({center, radius, Height(center)});
    taken_.push_back({center, radius});
    return *this;
}

// Each pair of neighbouring points becomes a stroke with round ends, which closes the bends. Fewer
// than two points add nothing. A road colours the ground and keeps scattered props off, but does
// not level the land.
MapBuilder& MapBuilder::Road(const std::vector<Vector2>& points) {
    for (std::size_t end = 1; end < points.size(); ++end) {
        roads_.push_back(Figure::Stroke(points[end - 1], points[end], kRoadWidth));
    }
    return *this;
}

MapBuilder& MapBuilder::SafeZone(glm::ivec2 center, int radius) {
    safeZone_ = {center, static_cast<float>(radius)};
    return Terrace(center, safeZone_.radius).Marker("SafeZone", center);
}

// The terrace must come before `pond_` is set, or its level would be read from the sunken bed. The
// bed ends up 0.7 m below the bank, and the lift of 0.35 m raises the water from there to 0.35 m
// below the bank.
MapBuilder& MapBuilder::Pond(Vector2 center, float radius) {
    Terrace(center, radius + 1);
    pond_ = {center, radius};
    Block(Figure::Circle(center, radius));
    // The water reaches in under the bank.
    features_.push_back(
        {"Pond", center, 0, radius + 1, kPondStep,
         Format(R"(, "layer": "Water", "components": [{0}, {{"type": "FlatMirror", "m_TextureSize": 512}}])",
                DrawingComponents(props::kDisc, "Water", false))});
    return *this;
}

// The gate's x must lie within 22 of the middle and its z within 24, or the cells opened below
// would fall outside the picture.
MapBuilder& MapBuilder::Wall(glm::ivec2 gate) {
    const Vector2 middle = gate;
    Terrace(middle, 4);
    for (const float side : {-1.0F, 1.0F}) {
        Place(props::kTower, middle + Vector2(side * 3.6F, 0));
        // For a gate at x = 0, pieces stand at 5.5, 7.5 and so on up to 29.5 on either side, so
        // the wall runs on past the walkable part.
        for (Vector2 place = middle + Vector2(side * 5.5F, 0); Beyond(place) < 7; place.x += side * 2) {
            Place(props::kWall, place);
        }
    }
    // The wall's pieces have radius 0 and block nothing themselves; this row does it. The five
    // gate cells are opened after the fill, and remembered for the obstacle record.
    std::string& row = picture_[gate.y + kReach];
    std::ranges::fill(row, walkmap::kBlocked);
    for (int col = gate.x + kReach - 2; col <= gate.x + kReach + 2; ++col) {
        row[col] = '.';
        gateCells_.push_back({gate.y + kReach, col});
    }
    features_.push_back({"Gate", middle, 0, 1, 0, Showing(props::kGate)});
    return *this;
}

MapBuilder& MapBuilder::Portal(Vector2 place, float turn) {
    Terrace(place, 2.5F).Place(props::kArch, place, turn);
    // The arch has radius 0, so its posts are blocked one by one. At (0, 0) with turn 0 they take
    // the cells at x = -2 and 2, which lie 0.3 m from a post, and leave -1 to 1 open.
    const Vector3 toPost = AngleAxis(turn, kUp) * kRight * 1.7F;
    for (const float side : {-1.0F, 1.0F}) Block(Figure::Circle(place + Vector2(toPost.x, toPost.z) * side, 0.6F));
    features_.push_back({"Portal", place, turn, 1, 0, Showing(props::kVeil, "Veil", false)});
    return *this;
}

MapBuilder& MapBuilder::Marker(std::string name, Vector2 place) {
    markers_.push_back({std::move(name), place});
    taken_.push_back({place, 1});
    return *this;
}

// The object's height is not fixed here but looked up when the level is written. Cells are blocked
// within at least 0.71 m because a place can lie up to 0.707 m, half a cell's diagonal, from the
// nearest cell's point.
MapBuilder& MapBuilder::Place(const Prop& prop, Vector2 place, float turn, float scale) {
    scenery_.push_back({std::string(prop.part), place, turn, scale, 0, Showing(prop)});
    taken_.push_back({place, std::max(prop.radius * scale, 0.5F)});
    // However small, it takes the cell that it stands in.
    if (prop.radius > 0) Block(Figure::Circle(place, std::max(prop.radius * scale, 0.71F)));
    return *this;
}

// Gives up after 100 tries for each prop asked for, so a crowded map may get fewer. A prop of
// radius 0.6 needs 1.8 m to whatever is taken and more than 2.3 m to a road's edge.
MapBuilder& MapBuilder::Scatter(const Prop& prop, int count) {
    for (int tries = count * 100; count > 0 && tries > 0; --tries) {
        const Vector2 place{RandomBetween(-kReachMetres, kReachMetres), RandomBetween(-kReachMetres, kReachMetres)};
        if (!HasRoom(place, prop.radius * 3)) continue;
        // Drawn in a statement of its own, since the order in which a call's arguments are
        // evaluated is not fixed, and the same seed must give the same map.
        const float turn = RandomBetween(0, 360);
        Place(prop, place, turn, RandomBetween(0.85F, 1.35F));
        --count;
    }
    return *this;
}

// Trees stand from 1 m to 12 m outside the walkable square. As in Scatter, the number of tries is
// limited.
MapBuilder& MapBuilder::Woods(const Prop& prop, int count) {
    constexpr float kEdge = kReachMetres + 12;
    for (int tries = count * 100; count > 0 && tries > 0; --tries) {
        const Vector2 place{RandomBetween(-kEdge, kEdge), RandomBetween(-kEdge, kEdge)};
        if (Beyond(place) < 1 || !HasRoom(place, 1.5F)) continue;
        const float turn = RandomBetween(0, 360);
        Place(prop, place, turn, RandomBetween(1.1F, 1.7F));
        --count;
    }
    return *this;
}

/// Not a distribution of the standard library, whose numbers differ between libraries.
float MapBuilder::RandomBetween(float from, float to) {
    // Gives 10000 steps, from `from` to just short of `to`. Every draw moves the generator on, so
    // an added or removed draw changes all the random places after it.
    return Lerp(from, to, static_cast<float>(random_() % 10000) / 10000);
}

// Blocks each cell whose point lies in the area or on its edge. The limits are clamped to the map,
// so an area wholly outside leaves the loops empty: for x from 29 to 31, `first` is 29 and `last`
// 24.
void MapBuilder::Block(const Figure& area) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(area.bounds.Min())), -kReach);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(area.bounds.Max())), kReach);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            if (area.distance(Vector2(x, z)) <= 0) picture_[z + kReach][x + kReach] = walkmap::kBlocked;
        }
    }
}

bool MapBuilder::HasRoom(Vector2 place, float radius) const {
    const auto isNear = [&](const Circle& other) { return glm::distance(place, other.center) < other.radius + radius; };
    return RoadDistance(place) > radius + 0.5F && std::ranges::none_of(taken_, isNear);
}

// Negative on a road, down to -1.1 at its middle. Without roads, or far from them, the answer is
// 24, which counts as clear of any road.
float MapBuilder::RoadDistance(Vector2 place) const {
    float nearest = kReachMetres;
    for (const Figure& road : roads_) nearest = std::min(nearest, road.distance(place));
    return nearest;
}

float MapBuilder::WildHeight(Vector2 place) const {
    // Each seed reads another stretch of the noise, 100 m further along both axes.
    const Vector2 shifted = place + static_cast<float>(landscape_.seed * 100);
    const float swell = Noise(shifted / 13.0F) + Noise(shifted / 5.0F) * 0.3F;
    // `swell` runs from 0 to 1.3, so the relief is centred on 0. The rise begins at the edge of
    // the walkable part and is complete 40 m outside it, at 6 to 19 m.
    float height = (swell - 0.65F) * landscape_.relief + Ramp(0, 40, Beyond(place)) * (6 + 10 * swell);
    // The circle is given no radius, so the weight falls from 1 at the hill's centre to 0 at its
    // foot. A hill of radius 10 and height 4 adds 2 m at a distance of 5.
    for (const Circle& hill : hills_) height += hill.height * Circle{hill.center}.Weight(place, hill.radius);
    return height;
}

float MapBuilder::Height(Vector2 place) const {
    float height = WildHeight(place);
    // Blends back into the land over 4 m. Where terraces overlap, the later one wins.
    for (const Circle& terrace : terraces_) height = Lerp(height, terrace.height, terrace.Weight(place, 4));
    // The bed's slope ends 0.8 m outside the pond's radius, still on the level terrace, which
    // reaches 1 m outside.
    return height - 2 * kPondStep * Circle{pond_.center, pond_.radius - 1.2F}.Weight(place, 2);
}

// The layers go from bottom to top: grass, road, the pond's shore, paving. The mottle shifts the
// road's edge by up to 0.3 m, so that it does not look ruled.
Color MapBuilder::GroundColor(Vector2 place) const {
    const Vector2 shifted = place + 200.0F;
    const float mottle = Noise(shifted / 1.7F);
    Color color = Lerp(landscape_.lowGrass, landscape_.highGrass, Noise(shifted / 7.0F) * 0.75F + mottle * 0.25F);
    color = Lerp(color, landscape_.road, 1 - Ramp(-0.6F, 0.7F, RoadDistance(place) + (mottle - 0.5F) * 0.6F));
    color = Lerp(color, Rgb(0xD8C99B), pond_.Weight(place, 1.3F));
    return Lerp(color, Lerp(Rgb(0xB3AEA2), Rgb(0xD2CDBF), mottle), safeZone_.Weight(place, 0.9F));
}

Geometry MapBuilder::Ground() const {
    const std::vector<float> lines = GroundLines();
    const auto side = static_cast<std::uint32_t>(lines.size());
    Geometry ground;
    for (const float z : lines) {
        for (const float x : lines) {
            ground.vertices.push_back({{x, Height({x, z}), z}, {x, z}, Pixel::From(GroundColor({x, z}))});
        }
    }
    for (std::uint32_t first = 0; first + side < side * side; ++first) {
        // The last vertex of a row has no neighbour to its right; a quad from there would join it
        // to the next row.
        if (first % side == side - 1) continue;
        const std::uint32_t above = first + side;
        ground.indices.insert(ground.indices.end(), {first, above, above + 1, first, above + 1, first + 1});
        const auto at = [&](std::uint32_t index) { return ground.vertices[index].position; };
        // The cross product of the diagonals points up and is twice as long as the quad's area, so
        // larger quads weigh more in the normals that their corners share.
        const Vector3 normal = glm::cross(at(above + 1) - at(first), at(first + 1) - at(above));
        for (const std::uint32_t corner : {first, first + 1, above, above + 1})
            ground.vertices[corner].normal += normal;
    }
    for (Vertex& vertex : ground.vertices) vertex.normal = glm::normalize(vertex.normal);
    return ground;
}

std::string MapBuilder::ObjectsJson(const std::vector<Placed>& objects) const {
    std::string json;
    // The names are bound by position and must follow the order of the members of Placed.
    for (const auto& [name, place, turn, scale, lift, members] : objects) {
        json += json.empty() ? "\n" : ",\n";
        json += Format(R"({{"name": "{0}", "position": [{1:.2f}, {2:.2f}, {3:.2f}], "rotation": [0, {4:.0f}, 0], )"
                       R"("scale": [{5:.2f}, {5:.2f}, {5:.2f}]{6}}})",
                       name, place.x, Height(place) + lift, place.y, turn, scale, members);
    }
    return json;
}

std::string MapBuilder::LevelJson() const {
    // Must match the path that Write gives the ground, without its extension. Prop keeps only a
    // view of this string, so it has to outlive the call below.
    const std::string groundModel = Format("Scenes/{0}/Ground", name_);
    const Vector3 sun = landscape_.sunAngles;
    return Format(R"([
{{"name": "Sun", "rotation": [{0}, {1}, 0], "components": [
  {{"type": "Light", "color": {2}, "shadowStrength": 0.85}},
  {{"type": "Atmosphere", "ambient": {3}, "fog": true, "fogColor": {4}, "fogStart": 22, "fogEnd": 75}}]}},
{{"name": "Scene", "children": [
  {{"name": "Terrain", "children": [{{"name": "Ground", "layer": "Phy", "components": [{5}, {{"type": "MeshCollider"}}]}}]}},
  {{"name": "Scenery", "children": [{6}]}}]}},
{{"name": "Features", "children": [{7}]}},
{{"name": "Markers", "children": [{8}]}}]
)",
                  sun.x, sun.y, Json(landscape_.sunlight), Json(landscape_.ambient), Json(landscape_.haze),
                  DrawingComponents({groundModel, "Ground"}, "Ground", false), ObjectsJson(scenery_),
                  ObjectsJson(features_), ObjectsJson(markers_));
}

void MapBuilder::WriteWalkMap(const Content& content) const {
    const glm::ivec2 center = safeZone_.center;
    const int radius = static_cast<int>(safeZone_.radius);
    // Cells exactly on the circle are not safe: around (0, 0) with radius 5, (4, 2) is safe and
    // (3, 4) is not.
    const auto isSafe = [&](int x, int z) { return glm::distance(Vector2(x, z), safeZone_.center) < safeZone_.radius; };

    const std::string path = "Terrains/" + name_;
    content.Write(path + ".bytes", walkmap::GridFile(picture_, -kReach * 100, -kReach * 100));
    content.Write(path + "_areaid.bytes", walkmap::AreaFile(picture_));
    content.Write(path + "_obstacle.bytes", walkmap::ObstacleRecord(kGateId, gateCells_));
    content.Write(path + "_safety.bytes",
                  walkmap::SafetyFile({center, radius, center - radius, center + radius}, isSafe));
}

// Comes last in the chain, since heights, colours and blocked cells are taken as they stand now.
void MapBuilder::Write(const Content& content) const {
    const std::string path = "Scenes/" + name_;
    content.Write(path + ".level", LevelJson());
    content.Write(path + "/Ground.glb", GltfWriter().AddMesh("Ground", Ground()).Glb());
    // Not beside the level: the asset cache takes every path in "Scenes/" for a level's, and answers no object.
    content.Write(
        Format("Skies/{0}.material", name_),
        Format(R"({{"shader": "Sky", "properties": {{"_TopColor": {0}, "_HorizonColor": {1}, "_BottomColor": {1}}}}})",
               Json(landscape_.sky), Json(landscape_.haze)));
    WriteWalkMap(content);
}

}  // namespace orvane::sample
