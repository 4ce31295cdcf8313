/*
 * Builds the props of the maps as coloured meshes with few sides, and two small textures to go
 * with them. The bodies are mostly Lathe calls, which turn a profile of radius and height pairs
 * around the upright axis, joined by boxes that are given by their middle and size. The function
 * given to Group turns each builder into a shape, adds it to one model under the part name of its
 * prop, and writes the model after the last one.
 */
#include "MapProps.h"

#include "GltfWriter.h"
#include "Group.h"
#include "MeshBuilder.h"
#include "Sketch.h"

namespace orvane::sample {
namespace {

constexpr Color kStone = Rgb(0xA9A69E);
constexpr Color kPaleStone = Rgb(0xCFC9BA);
constexpr Color kTimber = Rgb(0x7A5538);
constexpr Color kIron = Rgb(0x44464D);
constexpr Color kRoof = Rgb(0x4F6F9C);

/// A grain near white, which the ground's own colours show through.
Sketch Grain() {
    constexpr int kSide = 64;
    return Sketch(kSide, kSide).Fill(Ink([](Vector2 place) {
        // The periods make the picture tile: 8 bumps of 8 pixels and 32 bumps of 2 pixels both
        // fill the 64 exactly. As noise runs from 0 to 1, the shade stays between 0.84 and 1.
        const float shade = 0.84F + Noise(place / 8.0F, kSide / 8) * 0.08F + Noise(place / 2.0F, kSide / 2) * 0.08F;
        return Color{shade, shade, shade};
    }));
}

Sketch Glow() {
    return Sketch(64, 64).Fill(Ink::Radial({32, 32}, Rgb(0xE6FFFF, 0.95F), 34, Rgb(0x5A4DFF, 0.7F)));
}

MeshBuilder Broadleaf(Color leaves, Color sunnyLeaves) {
    return MeshBuilder()
        .Lathe({}, {{0.28F, -0.3F}, {0.16F, 1.5F}}, 5, kTimber)
        .Lathe({0, 1.2F, 0}, {{0, 0}, {1.1F, 0.45F}, {1.25F, 1.15F}, {0.75F, 1.85F}, {0, 2.05F}}, 7, leaves)
        .Lathe({0.75F, 1.3F, -0.45F}, {{0, 0}, {0.7F, 0.35F}, {0.6F, 0.95F}, {0, 1.2F}}, 5, sunnyLeaves);
}

MeshBuilder Flowers() {
    MeshBuilder flowers;
    for (const auto& [at, color] : {std::pair{Vector3(0, 0, 0), Rgb(0xFFF3D6)},
                                    {Vector3(0.45F, 0, 0.2F), Rgb(0xFFD35A)},
                                    {Vector3(0.1F, 0, -0.4F), Rgb(0xF08FB0)}}) {
        flowers.Lathe(at, {{0.13F, -0.1F}, {0, 0.3F}}, 3, Rgb(0x4C8A3F));
        flowers.Lathe(at, {{0, 0.22F}, {0.12F, 0.32F}, {0, 0.36F}}, 4, color);
    }
    return flowers;
}

MeshBuilder Well() {
    // The stone profile climbs the outside, crosses the rim and goes down inside to 0.45, where
    // the water has the same radius of 0.72 and closes the hole.
    return MeshBuilder()
        .Lathe({}, {{0.95F, 0}, {0.95F, 0.7F}, {0.72F, 0.7F}, {0.72F, 0.45F}}, 10, kStone)
        .Lathe({}, {{0.72F, 0.45F}, {0, 0.45F}}, 10, Rgb(0x3F86B5))
        .Box({-0.82F, 1.3F, 0}, {0.14F, 1.3F, 0.14F}, kTimber)
        .Box({0.82F, 1.3F, 0}, {0.14F, 1.3F, 0.14F}, kTimber)
        .Lathe({0, 1.9F, 0}, {{0, 0}, {1.45F, 0}, {0, 0.75F}}, 4, kRoof, {0, 45, 0});
}

MeshBuilder Lantern() {
    return MeshBuilder()
        .Lathe({}, {{0.1F, -0.2F}, {0.05F, 1.8F}}, 4, kIron)
        .Lathe({0, 1.8F, 0}, {{0, 0}, {0.15F, 0}, {0.22F, 0.38F}}, 4, Rgb(0xFFE58F))
        .Lathe({0, 2.18F, 0}, {{0, 0}, {0.3F, 0}, {0, 0.22F}}, 4, kIron);
}

MeshBuilder Tent() {
    // The turn of 22.5 degrees brings a flat side to the front instead of a corner. At y = 0.5,
    // the middle of the door, the wall has a radius of 1.625, so that side is 1.625 x cos 22.5 =
    // 1.5 from the axis, which is where the door is. Its tilt follows the lean of the wall.
    return MeshBuilder()
        .Lathe({}, {{1.7F, -0.2F}, {1.55F, 1.2F}}, 8, Rgb(0xEADFC6), {0, 22.5F, 0})
        .Lathe({0, 1.2F, 0}, {{0, 0}, {1.85F, 0}, {0, 1.5F}}, 8, Rgb(0xB8453C), {0, 22.5F, 0})
        .Box({0, 0.5F, -1.5F}, {0.75F, 1.2F, 0.1F}, Rgb(0x4A3628), {6, 0, 0})
        .Box({0, 2.9F, 0}, {0.05F, 0.7F, 0.05F}, kTimber)
        .Box({0.27F, 3.08F, 0}, {0.5F, 0.28F, 0.02F}, Rgb(0xF2C14E));
}

MeshBuilder Campfire() {
    return MeshBuilder()
        .Lathe({}, {{0.85F, 0}, {0.72F, 0.2F}, {0.55F, 0.02F}}, 8, kStone)
        .Box({0, 0.12F, 0}, {1, 0.16F, 0.16F}, kTimber, {0, 30, 0})
        .Box({0, 0.16F, 0}, {1, 0.16F, 0.16F}, kTimber, {0, 110, 0})
        .Lathe({0, 0.15F, 0}, {{0.15F, 0}, {0.33F, 0.25F}, {0, 0.95F}}, 5, Rgb(0xFF9A2E));
}

MeshBuilder Column(float height) {
    // The foot is centred on the ground, so half of it is buried and the shaft starts at its top,
    // 0.35; the height must be more than that. The pillar's capital rests on the shaft: 3.35 less
    // half of 0.3 is 3.2.
    return MeshBuilder()
        .Box({0, 0, 0}, {1.15F, 0.7F, 1.15F}, kStone)
        .Lathe({}, {{0.44F, 0.35F}, {0.38F, height}, {0, height}}, 8, kPaleStone);
}

MeshBuilder Tower() {
    return MeshBuilder()
        .Lathe({}, {{1.2F, -0.6F}, {1.02F, 3}, {1.25F, 3.2F}, {1.25F, 3.7F}}, 8, kPaleStone)
        .Lathe({0, 3.7F, 0}, {{0, 0}, {1.5F, 0}, {0, 1.6F}}, 8, kRoof);
}

/// It reaches far into the ground, so that it can stand on a slope.
MeshBuilder Wall() {
    // The body goes from -1.1 to 1.7. The block on top is half as long, so walls in a row get
    // battlements.
    return MeshBuilder().Box({0, 0.3F, 0}, {2, 2.8F, 0.8F}, kStone).Box({0, 1.92F, 0}, {1, 0.45F, 0.8F}, kPaleStone);
}

MeshBuilder Gate() {
    MeshBuilder gate;
    // Ten stakes, from -2.25 to 2.25. Steps of 0.5 are exact in a float, so the count can't drift.
    for (float x = -2.25F; x < 2.5F; x += 0.5F) {
        gate.Lathe({x, 0, 0}, {{0.17F, -0.2F}, {0.17F, 2.1F}, {0, 2.5F}}, 5, Rgb(0x94683F));
    }
    return gate.Box({0, 0.55F, 0}, {5.2F, 0.16F, 0.4F}, kIron).Box({0, 1.65F, 0}, {5.2F, 0.16F, 0.4F}, kIron);
}

MeshBuilder Arch() {
    constexpr Color kRune = Rgb(0x6F6A9E);
    MeshBuilder arch;
    arch.Lathe({}, {{2.5F, -0.1F}, {2.3F, 0.06F}, {0, 0.06F}}, 12, kStone);
    for (int stone = 0; stone < 11; ++stone) {
        // The eleven stones go from -140 to 140 degrees, with the sixth at the top, and leave 80
        // degrees open at the foot. Each is turned by its own angle, so that it follows the ring.
        const float angle = static_cast<float>(stone - 5) * 28;
        const Vector3 center = engine::AngleAxis(angle, engine::kForward) * Vector3(0, 1.7F, 0) + Vector3(0, 1.5F, 0);
        arch.Box(center, {0.9F, stone % 2 ? 0.55F : 0.42F, stone % 2 ? 0.7F : 0.55F}, stone % 2 ? kRune : kPaleStone,
                 {0, 0, angle});
    }
    return arch;
}

/// Level, with the whole of a texture laid over it.
engine::Geometry Disc() {
    engine::Geometry disc = MeshBuilder().Lathe({}, {{1, 0}, {0, 0}}, 20, engine::kWhite).Shape();
    for (engine::Vertex& vertex : disc.vertices)
        vertex.uv = Vector2(vertex.position.x, vertex.position.z) / 2.0F + 0.5F;
    return disc;
}

engine::Geometry Veil() {
    engine::Geometry veil;
    // Stands the disc up around the middle of the ring in Arch(), at a height of 1.5. The stones
    // reach inwards to at least 1.49, so a radius of 1.55 hides the rim of the veil in them;
    // change the two together.
    veil.Append(Disc(), engine::Compose({0, 1.5F, 0}, engine::FromEuler({-90, 0, 0}), Vector3(1.55F)));
    return veil;
}

const Group kGroup([](const Content& content) {
    const std::string folder(props::kFolder);
    content.Write(folder + "Grain.png", Grain().Png());
    content.Write(folder + "Glow.png", Glow().Png());

    GltfWriter model;
    for (const auto& [prop, shape] : {
             std::pair{props::kOak, Broadleaf(Rgb(0x5C9E44), Rgb(0x7DB952)).Shape()},
             {props::kMaple, Broadleaf(Rgb(0xCB5F2E), Rgb(0xE8963A)).Shape()},
             {props::kFlowers, Flowers().Shape()},
             {props::kWell, Well().Shape()},
             {props::kLantern, Lantern().Shape()},
             {props::kTent, Tent().Shape()},
             {props::kCampfire, Campfire().Shape()},
             {props::kPillar, Column(3.2F).Box({0, 3.35F, 0}, {1.05F, 0.3F, 1.05F}, kStone).Shape()},
             {props::kStump, Column(1.3F).Shape()},
             {props::kTower, Tower().Shape()},
             {props::kWall, Wall().Shape()},
             {props::kGate, Gate().Shape()},
             {props::kArch, Arch().Shape()},
             {props::kVeil, Veil()},
             {props::kDisc, Disc()},
         }) {
        model.AddMesh(std::string(prop.part), shape);
    }
    content.Write(std::string(props::kModel) + ".glb", model.Glb());
});

}  // namespace
}  // namespace orvane::sample
